/*
 * Tests modal dialogs: how they stack over a scene, take the back key and touches, and pause what
 * lies beneath. A shared journal of strings records lifecycle callbacks and key presses, so a test
 * can compare the exact order of events. show() and hide() either start at once and return true,
 * or return false while the request waits in the tree's queue, which is why tests run frames with
 * step() or settle() before checking the outcome. The dialog manager is a singleton, destroyed
 * after each test.
 */
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "tests/platform-scene/EngineFixture.h"
#include "uvo/dialog/BackButtonListener.h"
#include "uvo/dialog/Dialog.h"
#include "uvo/dialog/DialogComponent.h"
#include "uvo/dialog/DialogManager.h"

namespace vesko_test {
namespace {

using namespace uvo;
using namespace uvo::dialog;

using platform::Node;
using platform::Vec2;

// A dialog that writes its lifecycle into a journal and hides itself on the back key.
class JournalDialog : public Dialog, public BackButtonListener<JournalDialog> {
 public:
  // The dialog is autoreleased, so it must be shown or retained before the frame ends. A
  // transition of 0 adds neither the showing nor the hiding action.
  static JournalDialog* create(std::string name, std::vector<std::string>* journal, float transition = 0.2f) {
    auto* dialog = new JournalDialog();
    dialog->name_ = std::move(name);
    dialog->journal_ = journal;
    dialog->registerBackButtonListener();
    dialog->init();
    dialog->autorelease();
    dialog->setContentSize({100.0f, 100.0f});
    // The position is the lower left corner: (480 - 100) / 2 = 190 and (320 - 100) / 2 = 110. The
    // box covers x 190 to 290 and y 110 to 210, so a tap at (240, 160) is inside and one at (5, 5)
    // outside.
    dialog->setPosition(190.0f, 110.0f);  // centred in 480 x 320
    if (transition > 0.0f) {
      dialog->addShowingTransition(platform::ScaleTo::create(transition, 1.0f));
      dialog->addHidingTransition(platform::ScaleTo::create(transition, 0.5f));
    }
    // Calling log("willShow") yields a callback that writes that word under the dialog's name. The
    // bare pointer is kept, so pass string literals, which live long enough.
    auto log = [dialog](const char* what) { return [dialog, what](Dialog*) { dialog->write(what); }; };
    dialog->addDialogWillShowCallback(log("willShow"));
    dialog->addDialogDidShowCallback(log("didShow"));
    dialog->addDialogWillHideCallback(log("willHide"));
    dialog->addDialogDidHideCallback(log("didHide"));
    return dialog;
  }
  // Undoes the registration made in create(), so no back key reaches a destroyed dialog.
  ~JournalDialog() override { unregisterListener(); }
  // Writes before hiding, because hide() may call the willHide callbacks at once; the journal then
  // reads "d.back", "d.willHide".
  void onBackButtonPressed() override {
    write("back");
    hide();
  }
  // With name "d" and what "back" the entry is "d.back". The journal must be set and must outlive
  // the dialog.
  void write(const std::string& what) { journal_->push_back(name_ + "." + what); }

 private:
  std::string name_;
  std::vector<std::string>* journal_ = nullptr;
};

// A button-like widget in the scene that counts the touches it claims.
class CountingWidget : public platform::ui::Widget {
 public:
  static CountingWidget* create() { return platform::createInitialised<CountingWidget>(); }
  // Leaves the decision to the base class and counts a touch once it is claimed, so a paused or
  // covered widget stays at 0.
  bool onTouchBegan(platform::Touch* touch, platform::Event* event) override {
    bool claimed = Widget::onTouchBegan(touch, event);
    if (claimed) ++touches;
    return claimed;
  }
  int touches = 0;
};

class DialogTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Gives the scene its own back key listener, so the journal shows whether the scene or a
    // dialog heard the key.
    scene_->addComponent(BackButtonComponent::create([this] { journal.push_back("scene.back"); }));
  }
  void TearDown() override {
    // The manager can keep scenes alive, so it goes before the engine is torn down, and the next
    // test starts without old trees.
    DialogManager::destroyInstance();
    EngineFixture::TearDown();
  }
  DialogTree* tree() { return DialogManager::getInstance()->getCurrentTree(); }
  // Enough frames for any transition of these tests to end.
  void settle() { steps(20, 0.05f); }
};

TEST_F(DialogTest, PushBackKeyPopAndFocusReturn) {
  auto* button = CountingWidget::create();
  button->setContentSize({480.0f, 320.0f});
  button->setTouchEnabled(true);
  scene_->addChild(button);
  auto* dialog = JournalDialog::create("d", &journal);

  EXPECT_TRUE(dialog->show());
  // willShow is written inside show(), before a frame has run; the dialog becomes active only
  // after its transition, yet the button beneath is paused already.
  EXPECT_EQ(journal, (std::vector<std::string>{"d.willShow"}));
  EXPECT_FALSE(dialog->isActive());
  EXPECT_TRUE(button->isPaused());
  // settle() runs 20 steps of 0.05 s, one second in all, against a transition of 0.2 s.
  settle();
  EXPECT_EQ(journal.back(), "d.didShow");
  EXPECT_TRUE(dialog->isActive());
  EXPECT_EQ(dialog->getDialogLevel(), 1u);
  EXPECT_EQ(dialog->getContainer()->getParent(), scene_);
  tap({10.0f, 10.0f});
  EXPECT_EQ(button->touches, 0);  // beneath the dialog

  journal.clear();
  pressBack();  // the dialog hears it, the scene does not
  EXPECT_EQ(journal, (std::vector<std::string>{"d.back", "d.willHide"}));
  EXPECT_FALSE(dialog->isActive());
  settle();
  EXPECT_EQ(journal.back(), "d.didHide");
  EXPECT_EQ(tree()->getLevel(), 0u);
  EXPECT_FALSE(button->isPaused());

  // The same key and the same tap as before now reach the scene and its button, which shows that
  // focus came back.
  journal.clear();
  pressBack();
  tap({10.0f, 10.0f});
  EXPECT_EQ(journal, (std::vector<std::string>{"scene.back"}));
  EXPECT_EQ(button->touches, 1);
}

TEST_F(DialogTest, SecondShowInTheSameFrameWaitsForTheFirstAndTakesLevelTwo) {
  auto* first = JournalDialog::create("a", &journal);
  auto* second = JournalDialog::create("b", &journal);
  EXPECT_TRUE(first->show());
  EXPECT_FALSE(second->show());  // queued behind the running transition
  EXPECT_EQ(tree()->getQueuedCommandCount(), 1u);
  // Half of the first dialog's 0.2 s transition, so the second must not have started yet.
  step(0.1f);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.willShow"}));
  settle();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.willShow", "a.didShow", "b.willShow", "b.didShow"}));
  EXPECT_EQ(second->getDialogLevel(), 2u);
  // Containers nest: the second dialog's container hangs below the first one's, and the first is
  // paused like any covered node.
  EXPECT_EQ(second->getContainer()->getParent(), first->getContainer());
  EXPECT_TRUE(first->isPaused());

  journal.clear();
  pressBack();  // only the top one
  settle();
  EXPECT_EQ(journal, (std::vector<std::string>{"b.back", "b.willHide", "b.didHide"}));
  EXPECT_FALSE(first->isPaused());
  EXPECT_EQ(tree()->getTopDialog(), first);
}

TEST_F(DialogTest, ShowWithAPushAlreadyQueuedIsRefusedAndLogged) {
  auto* first = JournalDialog::create("a", &journal);
  auto* second = JournalDialog::create("b", &journal);
  first->show();
  second->show();
  platform::LogCapture log;
  // A queued show returns false as well, so the logged error and the unchanged queue count are
  // what tell a refusal apart.
  EXPECT_FALSE(second->show());
  EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);
  EXPECT_TRUE(log.contains("libraries/uvo-library/uvo/dialog/DialogTree.cpp function:pushCommand"));
  EXPECT_EQ(tree()->getQueuedCommandCount(), 1u);
}

// Replacing the dialog at level 1: the new one asks for level 1, waits while it is
// taken, and runs once the old one has left; the order of the two requests is free.
TEST_F(DialogTest, ShowAtATakenLevelWaitsUntilThatLevelIsHidden) {
  for (bool hideFirst : {false, true}) {
    SCOPED_TRACE(hideFirst ? "hide then show" : "show then hide");
    auto* old = JournalDialog::create("old", &journal);
    old->show();
    settle();
    // Made after the frames above: an unshown dialog lives only until the frame ends.
    auto* replacement = JournalDialog::create("new", &journal);
    journal.clear();
    if (hideFirst) {
      old->hide();
      // The old dialog is still in its hiding transition here and its level must still read 1.
      replacement->show(old->getDialogLevel());
    } else {
      replacement->show(old->getDialogLevel());
      // One second passes with the request waiting; the queue has to keep the autoreleased
      // replacement alive meanwhile.
      settle();
      EXPECT_EQ(journal, std::vector<std::string>{});  // level 1 is taken
      old->hide();
    }
    settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"old.willHide", "old.didHide", "new.willShow", "new.didShow"}));
    EXPECT_EQ(replacement->getDialogLevel(), 1u);
    // Empties level 1 so that the second pass of the loop starts from a bare scene.
    replacement->hide();
    settle();
    journal.clear();
  }
}

TEST_F(DialogTest, HideDuringTheShowingTransitionRunsAfterItAndOutsideTapsWaitForActive) {
  platform::RefPtr<JournalDialog> dialog(JournalDialog::create("d", &journal));  // looked at after it left
  dialog->setTouchEnabled(true);
  dialog->show();
  // A quarter of the 0.2 s showing transition, so the dialog is visible but not active.
  step(0.05f);
  tap({5.0f, 5.0f});  // outside, but not active yet: ignored
  EXPECT_EQ(tree()->getQueuedCommandCount(), 0u);
  // The hide is kept, not dropped: willHide follows didShow in the journal below.
  EXPECT_FALSE(dialog->hide());  // queued behind the show
  settle();
  EXPECT_EQ(journal, (std::vector<std::string>{"d.willShow", "d.didShow", "d.willHide", "d.didHide"}));
  EXPECT_FALSE(dialog->isActive());
}

TEST_F(DialogTest, TapOutsideAnActiveDialogHidesItAndATapInsideDoesNot) {
  auto* dialog = JournalDialog::create("d", &journal, 0.0f);
  dialog->setTouchEnabled(true);
  dialog->show();
  settle();
  ASSERT_TRUE(dialog->isActive());
  tap({240.0f, 160.0f});  // inside
  settle();
  EXPECT_EQ(tree()->getLevel(), 1u);
  tap({5.0f, 5.0f});
  settle();
  EXPECT_EQ(tree()->getLevel(), 0u);
  EXPECT_EQ(journal.back(), "d.didHide");
}

TEST_F(DialogTest, NodeWithADialogComponentKeepsRunningAndHearsPauseAndResume) {
  Node* plain = Node::create();
  Node* pressAnimation = Node::create();
  scene_->addChild(plain);
  scene_->addChild(pressAnimation);
  // A node carrying this component is spared the pause and gets callbacks instead, so its own
  // animation can finish under an open dialog.
  auto* component = DialogComponent::create();
  component->setPauseCallback([this](Dialog*) { journal.push_back("component.pause"); });
  component->setResumeCallback([this](Dialog*) { journal.push_back("component.resume"); });
  pressAnimation->addComponent(component);
  plain->runAction(platform::MoveBy::create(1.0f, {100.0f, 0.0f}));
  pressAnimation->runAction(platform::MoveBy::create(1.0f, {100.0f, 0.0f}));
  auto* dialog = JournalDialog::create("d", &journal, 0.0f);
  dialog->show();
  step(0.5f);
  EXPECT_FLOAT_EQ(plain->getPositionX(), 0.0f);
  // Half a second of a one-second move by 100 gives 50, while the plain node has not left 0.
  EXPECT_FLOAT_EQ(pressAnimation->getPositionX(), 50.0f);
  dialog->hide();
  settle();
  // Counted instead of compared as a whole, since the dialog's own entries stand in the same
  // journal.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "component.pause"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "component.resume"), 1);
  EXPECT_GT(plain->getPositionX(), 0.0f);
}

TEST_F(DialogTest, NodeAddedBeneathAnOpenDialogStaysPausedUntilItCloses) {
  auto* dialog = JournalDialog::create("d", &journal, 0.0f);
  dialog->show();
  settle();
  Node* late = Node::create();
  scene_->addChild(late);
  late->runAction(platform::MoveBy::create(1.0f, {100.0f, 0.0f}));
  // Unpaused, the node would have reached 50 by now.
  step(0.5f);
  EXPECT_FLOAT_EQ(late->getPositionX(), 0.0f);
  dialog->hide();
  settle();
  EXPECT_GT(late->getPositionX(), 0.0f);
}

TEST_F(DialogTest, LookupsByLevel) {
  // On an empty tree the top level holds no dialog and the running node is the scene itself.
  EXPECT_EQ(tree()->getDialog(Dialog::TopLevel), nullptr);
  EXPECT_EQ(tree()->getRunningNode(), scene_);
  auto* a = JournalDialog::create("a", &journal, 0.0f);
  auto* b = JournalDialog::create("b", &journal, 0.0f);
  a->show();
  b->show();
  settle();
  EXPECT_EQ(tree()->getDialog(1), a);
  EXPECT_EQ(tree()->getDialog(2), b);
  EXPECT_EQ(tree()->getDialog(Dialog::TopLevel), b);
  EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 2u);
  EXPECT_EQ(tree()->getRunningNode(), b->getContainer());
  platform::LogCapture log;
  // With two dialogs open the valid levels are 1 and 2; 0 and 3 each return null and log one
  // error.
  EXPECT_EQ(tree()->getDialog(0), nullptr);
  EXPECT_EQ(tree()->getDialog(3), nullptr);
  EXPECT_EQ(log.count(platform::LogPriority::Error), 2u);
}

TEST_F(DialogTest, PopOfADialogNotOnTopWaitsAndIsLogged) {
  auto* a = JournalDialog::create("a", &journal, 0.0f);
  auto* b = JournalDialog::create("b", &journal, 0.0f);
  a->show();
  b->show();
  settle();
  // The dialog really sits at level 1. Claiming 2 makes its pop aim at the place b holds, so the
  // pop stays queued and both dialogs remain.
  a->setDialogLevel(2);  // a pop asking for the top level with the wrong dialog
  platform::LogCapture log;
  EXPECT_FALSE(a->hide());
  EXPECT_GE(log.count(platform::LogPriority::Error), 1u);
  EXPECT_EQ(tree()->getLevel(), 2u);
  EXPECT_EQ(tree()->getQueuedCommandCount(), 1u);
}

TEST_F(DialogTest, LockMisuseIsLoggedAndPopWithoutADialogTakesTheTop) {
  EXPECT_FALSE(tree()->popDialog());  // nothing to pop
  auto* a = JournalDialog::create("a", &journal, 0.0f);
  auto* b = JournalDialog::create("b", &journal, 0.0f);
  {
    platform::LogCapture log;
    // The two expected errors come from locking a second time and from unlocking with the wrong
    // dialog. The tree must end unlocked, as the shows below use it.
    tree()->lock(a);
    tree()->lock(b);  // already locked
    tree()->unlock(a);  // not the holder; the lock is cleared all the same
    EXPECT_EQ(log.count(platform::LogPriority::Error), 2u);
    EXPECT_FALSE(tree()->isLocked());
  }
  a->show();
  b->show();
  settle();
  // Called without a dialog, this removes b, the top one, and leaves a in place.
  EXPECT_TRUE(DialogManager::getInstance()->popDialog());
  settle();
  EXPECT_EQ(tree()->getTopDialog(), a);
  // Empties the tree at once, with no hide and no frame in between.
  tree()->reset();
  EXPECT_EQ(tree()->getLevel(), 0u);
  EXPECT_EQ(tree()->getTopDialog(), nullptr);
}

TEST_F(DialogTest, CallbacksRunByPriorityThenInOrderAdded) {
  auto* dialog = JournalDialog::create("d", &journal, 0.0f);
  // Lower numbers run first: -5, then 0, then 5. The dialog's own callback was added in create()
  // without a priority and ranks with 0, ahead of "zero2" because it was added earlier.
  dialog->addDialogWillShowCallback([this](Dialog*) { journal.push_back("late"); }, 5);
  dialog->addDialogWillShowCallback([this](Dialog*) { journal.push_back("early"); }, -5);
  dialog->addDialogWillShowCallback([this](Dialog*) { journal.push_back("zero2"); }, 0);
  dialog->show();
  EXPECT_EQ(journal, (std::vector<std::string>{"early", "d.willShow", "zero2", "late"}));
}

TEST_F(DialogTest, ReplacedSceneLosesItsTreeOnTheNextFrame) {
  auto* dialog = JournalDialog::create("d", &journal, 0.0f);
  dialog->show();
  settle();
  EXPECT_EQ(DialogManager::getInstance()->getTreeCount(), 1u);
  // The dialog is still open here and nothing hides it; its tree must go because the scene did.
  platform::Director::getInstance()->replaceScene(platform::Scene::create());
  step(0.016f);  // the new scene runs; the old one is held by the manager alone
  step(0.016f);
  EXPECT_EQ(DialogManager::getInstance()->getTreeCount(), 0u);
  // The lookup has to return null for a scene that has no open dialog.
  EXPECT_EQ(DialogManager::getInstance()->getTopDialog(), nullptr);
}

}  // namespace
}  // namespace vesko_test
