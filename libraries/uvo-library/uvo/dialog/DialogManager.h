#pragma once
// The dialog trees of the scenes, one per scene, made on first use. Every request acts
// on the tree of the director's running scene. Once per frame ("___update") the trees
// of scenes that nothing but the manager still holds are dropped, so a replaced scene
// loses its dialogs on the next frame.

#include <map>
#include <memory>

#include "platform/base/RefPtr.h"
#include "uvo/dialog/DialogTree.h"
#include "uvo/utils/LazyInstance.h"

namespace uvo::dialog {

class DialogManager {
  friend class LazyInstance<DialogManager>;

 public:
  static DialogManager* getInstance();
  // Drops every tree (tests; the end of a run).
  static void destroyInstance();

  bool pushDialog(Dialog* dialog) { return pushDialog(dialog, Dialog::TopLevel); }
  bool pushDialog(Dialog* dialog, unsigned level);
  bool popDialog(Dialog* dialog);
  bool popDialog();
  Dialog* getDialog(unsigned level);
  Dialog* getTopDialog();
  unsigned getTopDialogLevel();
  // Null when no scene runs.
  DialogTree* getCurrentTree();
  DialogTree* getTree(platform::Scene* scene);
  void updateTree();
  std::size_t getTreeCount() const { return trees_.size(); }

 private:
  DialogManager() = default;
  ~DialogManager();
  void ensureScheduled();

  struct SceneOrder {
    bool operator()(const platform::RefPtr<platform::Scene>& a, const platform::RefPtr<platform::Scene>& b) const {
      return a.get() < b.get();
    }
  };
  std::map<platform::RefPtr<platform::Scene>, std::unique_ptr<DialogTree>, SceneOrder> trees_;
};

}  // namespace uvo::dialog
