#pragma once
// The stage (tests/support/Stage.h) with a null renderer that records and a running scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "tests/support/Stage.h"

namespace vesko_test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = buildStage(1.0f, true);
    scene_ = platform::Scene::create();
    runScene(scene_);
  }
  void TearDown() override { clearStage(); }

  platform::View* view() const { return stageView(); }

  std::shared_ptr<platform::NullRenderer> renderer_;
  platform::Scene* scene_ = nullptr;
  // Lives as long as the fixture: journal nodes still write when TearDown exits them.
  std::vector<std::string> journal;
};

// A node that writes its lifecycle calls into a shared journal.
class JournalNode : public platform::Node {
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

}  // namespace vesko_test
