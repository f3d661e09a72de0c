#pragma once
// A fresh director with a 480 x 320 headless view, a null renderer that records, a
// running scene, and frame steps of chosen lengths.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform::test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Director* director = Director::getInstance();
    director->reset();
    View* view = View::create({480.0f, 320.0f});
    view->setDesignResolutionSize(480.0f, 320.0f, ResolutionPolicy::ShowAll);
    director->setView(view);
    director->setContentScaleFactor(1.0f);
    renderer_ = std::make_shared<NullRenderer>();
    renderer_->setRecording(true);
    director->setRenderer(renderer_);
    scene_ = Scene::create();
    director->runWithScene(scene_);
    step(0.0f);  // the scene enters
  }

  void TearDown() override {
    Director::getInstance()->reset();
    Director::getInstance()->setRenderer(nullptr);
  }

  void step(float dt) { Director::getInstance()->mainLoopStep(dt); }
  void steps(int count, float dt) {
    for (int i = 0; i < count; ++i) step(dt);
  }
  View* view() const { return Director::getInstance()->getView(); }
  // Touch input in design points (the view is 1:1 with the frame, which counts y down).
  void touchBegan(int id, Vec2 p) { view()->handleTouchBegan(id, p.x, 320.0f - p.y); }
  void touchMoved(int id, Vec2 p) { view()->handleTouchMoved(id, p.x, 320.0f - p.y); }
  void touchEnded(int id, Vec2 p) { view()->handleTouchEnded(id, p.x, 320.0f - p.y); }
  void tap(Vec2 p) {
    touchBegan(1, p);
    touchEnded(1, p);
  }

  std::shared_ptr<NullRenderer> renderer_;
  Scene* scene_ = nullptr;
  // Lives as long as the fixture: journal nodes still write when TearDown exits them.
  std::vector<std::string> journal;
};

// A node that writes its lifecycle calls into a shared journal.
class JournalNode : public Node {
 public:
  static JournalNode* create(std::string name, std::vector<std::string>* journal) {
    auto* node = new JournalNode();
    node->init();
    node->label_ = std::move(name);
    node->journal_ = journal;
    node->autorelease();
    return node;
  }
  void onEnter() override {
    journal_->push_back(label_ + ".enter");
    Node::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    journal_->push_back(label_ + ".entered");
    Node::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    journal_->push_back(label_ + ".exiting");
    Node::onExitTransitionDidStart();
  }
  void onExit() override {
    journal_->push_back(label_ + ".exit");
    Node::onExit();
  }
  void cleanup() override {
    journal_->push_back(label_ + ".cleanup");
    Node::cleanup();
  }

 private:
  std::string label_;
  std::vector<std::string>* journal_ = nullptr;
};

}  // namespace platform::test
