#include "Classes/common/WordedPictures.h"

#include "platform/scene/Sprite.h"

namespace vesko {
namespace {

constexpr const char* kFollowerName = "worded-picture";
constexpr const char* kLanguageFollowerName = "language-follower";

// The hidden child that re-sets its sprite's picture when the language changes.
class WordedFrameFollower : public platform::Node, public MultilingualDelegate {
 public:
  static WordedFrameFollower* create() { return platform::createInitialised<WordedFrameFollower>(); }
  void follow(const std::string& picture) {
    picture_ = picture;
    updateText();
  }
  // The switcher refreshes every delegate; a follower shows a picture instead of a text.
  void setText(const std::string&) override {
    if (auto* sprite = dynamic_cast<platform::Sprite*>(getParent()))
      sprite->setSpriteFrame(wordedFrameName(picture_, getLanguage()));
  }

 private:
  std::string picture_;
};

// The hidden child that tells its owner of a language change.
class LanguageFollower : public platform::Node, public MultilingualDelegate {
 public:
  static LanguageFollower* create() { return platform::createInitialised<LanguageFollower>(); }
  void follow(std::function<void(Language)> show) { show_ = std::move(show); }
  // Only while it hangs from its owner: a follower the autorelease pool still holds
  // may outlive it.
  void setText(const std::string&) override {
    if (show_ && getParent() != nullptr) show_(getLanguage());
  }

 private:
  std::function<void(Language)> show_;
};

// The owner's hidden follower child of that name, added on first use.
template <class Follower>
Follower* followerOf(platform::Node* owner, const char* name) {
  auto* follower = dynamic_cast<Follower*>(owner->getChildByName(name));
  if (follower == nullptr) {
    follower = Follower::create();
    follower->setName(name);
    follower->setVisible(false);
    owner->addChild(follower);
  }
  return follower;
}

}  // namespace

std::string wordedFrameName(const std::string& picture, Language language) {
  const std::string code = language == Language::English ? "en" : "vi";
  const std::size_t dot = picture.rfind('.');
  if (dot == std::string::npos) return picture + "-" + code;
  return picture.substr(0, dot) + "-" + code + picture.substr(dot);
}

const std::vector<std::string>& wordedPictures() {
  static const std::vector<std::string> pictures{
      "Thang.png",      "Thua.png",       "Hoa.png",     "Bo.png",     "GhepQuan.png",  "GhepKhap.png", "GhepLe.png",
      "GhepBo3Tot.png", "GhepBo4Tot.png", "GhepDoi.png", "AnChot.png", "pass-hand.png", "game-over.png"};
  return pictures;
}

bool showWordedFrame(platform::Sprite* sprite, const std::string& picture) {
  if (sprite == nullptr) return false;
  const Language language = LanguageSwitcher::getInstance()->getCurrentLanguage();
  if (!sprite->setSpriteFrame(wordedFrameName(picture, language))) return false;
  followerOf<WordedFrameFollower>(sprite, kFollowerName)->follow(picture);
  return true;
}

void followLanguage(platform::Node* owner, std::function<void(Language)> show) {
  if (owner == nullptr) return;
  followerOf<LanguageFollower>(owner, kLanguageFollowerName)->follow(std::move(show));
}

}  // namespace vesko
