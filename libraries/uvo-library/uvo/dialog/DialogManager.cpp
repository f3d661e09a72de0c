/*
 * Requests are routed to the tree of whichever scene is running when they are made. Each map entry
 * retains its scene, so the raw scene pointer inside the tree stays valid while the entry exists.
 * A scheduled sweep compares reference counts to find scenes that only the map still holds. With
 * no running scene, requests give false, null or 0.
 */
#include "uvo/dialog/DialogManager.h"

#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "uvo/utils/LazyInstance.h"

namespace uvo::dialog {

namespace {
constexpr const char* kUpdateKey = "___update";
}  // namespace

DialogManager* DialogManager::getInstance() { return LazyInstance<DialogManager>::get(); }

void DialogManager::destroyInstance() { LazyInstance<DialogManager>::destroy(); }

DialogManager::~DialogManager() {
  // The scheduled lambda captures this, so it must be gone before the object is.
  platform::Director::getInstance()->getScheduler()->unschedule(kUpdateKey, this);
  // Trees first: they release the containers while their scenes are still held.
  for (auto& [scene, tree] : trees_) tree.reset();
  trees_.clear();
}

void DialogManager::ensureScheduled() {
  platform::Scheduler* scheduler = platform::Director::getInstance()->getScheduler();
  // Checked on each tree lookup, so the first one starts the sweep and later ones do not schedule
  // it twice.
  if (!scheduler->isScheduled(kUpdateKey, this)) {
    scheduler->schedule([this](float) { updateTree(); }, this, 0.0f, false, kUpdateKey);
  }
}

DialogTree* DialogManager::getTree(platform::Scene* scene) {
  if (!scene) return nullptr;
  ensureScheduled();
  auto found = trees_.find(platform::RefPtr<platform::Scene>(scene));
  if (found != trees_.end()) return found->second.get();
  auto [inserted, ok] = trees_.emplace(platform::RefPtr<platform::Scene>(scene), std::make_unique<DialogTree>(scene));
  return inserted->second.get();
}

DialogTree* DialogManager::getCurrentTree() { return getTree(platform::Director::getInstance()->getRunningScene()); }

bool DialogManager::pushDialog(Dialog* dialog, unsigned level) {
  DialogTree* tree = getCurrentTree();
  return tree ? tree->pushDialog(dialog, level) : false;
}

bool DialogManager::popDialog(Dialog* dialog) {
  // The running scene picks the tree, so a dialog has to be hidden while the scene it was shown in
  // is running.
  DialogTree* tree = getCurrentTree();
  return tree ? tree->popDialog(dialog) : false;
}

bool DialogManager::popDialog() {
  DialogTree* tree = getCurrentTree();
  return tree ? tree->popDialog() : false;
}

Dialog* DialogManager::getDialog(unsigned level) {
  DialogTree* tree = getCurrentTree();
  return tree ? tree->getDialog(level) : nullptr;
}

Dialog* DialogManager::getTopDialog() {
  DialogTree* tree = getCurrentTree();
  return tree ? tree->getTopDialog() : nullptr;
}

unsigned DialogManager::getTopDialogLevel() {
  DialogTree* tree = getCurrentTree();
  // Levels start at 1, so 0 means no open dialog as well as no scene.
  return tree ? tree->getLevel() : 0;
}

void DialogManager::updateTree() {
  for (auto it = trees_.begin(); it != trees_.end();) {
    // A count of 1 is the map's own key; at 2 something else still uses the scene and the tree
    // stays.
    if (it->first->getReferenceCount() == 1) {
      // The tree goes first: its containers belong to the scene's subtree.
      it->second.reset();
      // Erasing lets go of the scene's last reference. It also returns the next entry, so only the
      // other branch advances the iterator.
      it = trees_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace uvo::dialog
