/*
 * Opens dialogs from scene files and checks what they show, what they log and what they report to
 * the journal. Each dialog test goes through TemplateDialog::openNode, and those that press
 * something first show the dialog and let it settle, so that the journal and the running state are
 * final before they are compared. Other tests write small scene files into the fixture's folder
 * and point the resource lookup there before anything is opened. The last one opens a shared scene
 * through SceneUtils instead, to check that the game's own widget classes are created and laid
 * out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Classes/SceneUtils.h"
#include "Classes/common/AdsBackground.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/components/SoundButtons.h"
#include "platform/scene/Sprite.h"
#include "Classes/interfaces/template-screen/TemplateDialog.h"
#include "tests/app/ScreenFixture.h"

namespace vesko_test {
namespace {

using vesko::TemplateDialog;

class TemplateDialogTest : public ScreenFixture {
 protected:
  // A resources folder whose only scene is `json` under the template's name.
  void useSceneText(const std::string& json) {
    // The trailing slash matters, because the paths below are made by plain string joining.
    const std::string root = folder_.path() + "resources/";
    std::filesystem::create_directories(root + "Resources-gen/scenes/template-screen");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any loader can read it.
    std::ofstream(root + "Resources-gen/scenes/template-screen/TemplateDialog.json") << json;
    vesko::useResourceFolder(root);
  }
};

TEST_F(TemplateDialogTest, ShowsItsTextsInTheCurrentLanguage) {
  TemplateDialog* dialog = TemplateDialog::openNode();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->getTitleLabel(), nullptr);
  ASSERT_NE(dialog->getCloseButton(), nullptr);
  EXPECT_EQ(dialog->getTitleLabel()->getText(), "Vesko");
  EXPECT_EQ(dialog->getCloseButton()->getText(), "Đóng");
  dialog->show();
  settle();
  // The dialog stays open across the switch, so the next check shows that an existing button takes
  // the new text without being opened again.
  vesko::LanguageSwitcher::getInstance()->changeLanguage(vesko::Language::English);
  EXPECT_EQ(dialog->getCloseButton()->getText(), "Close");
}

TEST_F(TemplateDialogTest, TheCloseButtonClicksReportsAndCloses) {
  platform::RefPtr<TemplateDialog> dialog(TemplateDialog::openNode());  // kept to look at it once closed
  ASSERT_NE(dialog.get(), nullptr);
  dialog->show();
  settle();
  EXPECT_EQ(journal_->lines(), std::vector<std::string>{"analytics.trackScreen|Template dialog"});
  // Drops the screen report made by show(), so the next comparison holds only what the press adds.
  journal_->clear();
  // Calls the listener directly with the button as its sender, so no touch position is involved.
  dialog->getCloseButton()->getClickEventListener()(dialog->getCloseButton());
  settle();
  // Whole lists are compared: the sound must come before the report, and an extra line would fail
  // the test too.
  EXPECT_EQ(journal_->lines(), (std::vector<std::string>{vesko::playedEffectLine(vesko::SoundEffect::ButtonClick),
                                                         "analytics.trackEvent|Template dialog|Close button||-1"}));
  EXPECT_FALSE(dialog->isRunning());
}

// Like every shell dialog: the back key is a press of its own, reported as "Back button".
TEST_F(TemplateDialogTest, TheBackKeyClicksReportsAndCloses) {
  platform::RefPtr<TemplateDialog> dialog(TemplateDialog::openNode());
  ASSERT_NE(dialog.get(), nullptr);
  dialog->show();
  settle();
  journal_->clear();
  pressBack();
  settle();
  EXPECT_EQ(journal_->lines(), (std::vector<std::string>{vesko::playedEffectLine(vesko::SoundEffect::ButtonClick),
                                                         "analytics.trackEvent|Template dialog|Back button||-1"}));
  EXPECT_FALSE(dialog->isRunning());
}

TEST_F(TemplateDialogTest, AMissingMemberIsReportedAndLoadingGoesOn) {
  useSceneText(R"({"format": "vesko-scene", "root": {"class": "TemplateDialog", "children": [
      {"class": "UIText", "member": {"name": "titleLabel", "target": "root"}}]}})");
  // Capturing has to begin before openNode, since the errors are logged while the scene loads.
  platform::LogCapture log;
  TemplateDialog* dialog = TemplateDialog::openNode();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTitleLabel(), nullptr);  // a plain text is not a multilingual label
  EXPECT_EQ(dialog->getCloseButton(), nullptr);
  // The wrong kind at its binding, then the three members still empty when loading ends.
  EXPECT_EQ(log.count(platform::LogPriority::Error), 4u) << testing::PrintToString(log.messages());
  EXPECT_TRUE(log.contains("scene file member \"textLabel\" is empty"));
  EXPECT_TRUE(log.contains("TemplateDialog.cpp function:onAssignMember"));
}

TEST_F(TemplateDialogTest, AMissingFileOrARootOfAnotherClassGivesNothing) {
  platform::LogCapture log;
  // The file is valid and readable here; only the class of its root differs from the one openNode
  // expects.
  useSceneText(R"({"format": "vesko-scene", "root": {"class": "UIWidget"}})");
  EXPECT_EQ(TemplateDialog::openNode(), nullptr);
  // The resource folder setting still points here, so the second openNode looks for a file that is
  // gone.
  std::filesystem::remove_all(folder_.path() + "resources/");
  EXPECT_EQ(TemplateDialog::openNode(), nullptr);
}

TEST_F(TemplateDialogTest, TheSharedLoadersKnowTheGamesWidgets) {
  const std::string root = folder_.path() + "resources/";
  std::filesystem::create_directories(root + "Resources-gen/scenes/common");
  // The order of the children counts: the two sprites take places 0 and 1, so the buttons are
  // looked up at 2 and 3 below.
  std::ofstream(root + "Resources-gen/scenes/common/BannerArea.json") << R"({"format": "vesko-scene", "root": {
      "class": "AdsBackground",
      "properties": [{"name": "contentSize", "kind": "size", "value": {"width": 300, "height": 100}}],
      "children": [
        {"class": "Sprite", "member": {"name": "backgroundSprite", "target": "root"},
         "properties": [{"name": "contentSize", "kind": "size", "value": {"width": 30, "height": 10}}]},
        {"class": "Sprite", "member": {"name": "textSprite", "target": "root"},
         "properties": [{"name": "contentSize", "kind": "size", "value": {"width": 100, "height": 20}}]},
        {"class": "SoundButton"}, {"class": "MusicButton"}]}})";
  vesko::useResourceFolder(root);
  platform::LogCapture log;
  platform::RefPtr<platform::Node> node(vesko::SceneUtils::getInstance()->openNode("common/BannerArea"));
  auto* banner = dynamic_cast<vesko::AdsBackground*>(node.get());
  ASSERT_NE(banner, nullptr) << testing::PrintToString(log.messages());
  ASSERT_NE(banner->getTextSprite(), nullptr);
  // At scale 2 the 100 wide text covers 200 of the banner's 300.
  EXPECT_FLOAT_EQ(banner->getTextSprite()->getScaleX(), 2);  // laid out once loading ended
  // The background is 10 high, so a scale of 10 fills the banner's height of 100.
  EXPECT_FLOAT_EQ(banner->getBackgroundSprite()->getScaleY(), 10);
  ASSERT_EQ(banner->getChildren().size(), 4u);
  EXPECT_NE(dynamic_cast<vesko::SoundButton*>(banner->getChildren()[2]), nullptr);
  EXPECT_NE(dynamic_cast<vesko::MusicButton*>(banner->getChildren()[3]), nullptr);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 0u) << testing::PrintToString(log.messages());
}

}  // namespace
}  // namespace vesko_test
