#pragma once
// The game started as the program starts it, headless: the built resources, a null
// renderer, the stage's frames and taps (tests/support/Stage.h), the wall clock in
// the test's hand. Advertisements are the shipped ones: the ads
// manager's providers over the simulated networks, shown as their overlay and answered
// from the networks' own threads; the test only makes loading instant and watches or
// closes each overlay as a person would, in the director's time. Each start() is one
// run of the program over the suite's data folder; stop() ends it, so a second start()
// reads what the first one stored, as after a restart.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Classes/GameApplication.h"
#include "Classes/components/Preferences.h"
#include "Classes/services/RecordingPlatform.h"
#include "Classes/services/ServiceJournal.h"
#include "platform/base/Geometry.h"
#include "tests/support/Stage.h"

namespace standins {
class AdOverlay;
}  // namespace standins

namespace platform {
class Node;
namespace ui {
class Widget;
}
}  // namespace platform

namespace uvo::dialog {
class Dialog;
}

namespace vesko {
class GameScene;
}

namespace vesko_test {

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One run of the program: start-up, then (when asked) frames until home shows.
  void start(const vesko::GameOptions& options = {});
  void stop();
  // Hooks around one run: after the engine was reset and before start-up (a window
  // host installs itself here), and after the run has ended.
  virtual void beforeStartUp() {}
  virtual void afterStop() {}
  bool startToHome(const vesko::GameOptions& options = {});

  // Taps the centre of a node (a button); false when it is missing or hidden.
  bool press(const platform::Node* node);
  // Presses and lets the dialog stack settle (its transitions take no time).
  bool pressAndSettle(const platform::Node* node);
  // The back key, then the dialogs' transitions.
  void backKey();

  uvo::dialog::Dialog* topDialog() const;
  template <class T>
  T* top() const {
    return dynamic_cast<T*>(topDialog());
  }
  std::int64_t balance() const;

  // ---- advertisements, as a person meets them ----
  // The advertisement on screen, or null.
  standins::AdOverlay* adOverlay() const;
  // Lets the overlay's countdown run out in frames, then taps its "Close" and lets the
  // network's answer arrive; false when no advertisement is shown or it will not close.
  bool watchAd();
  // Taps "Close" at once (a rewarded video closed early earns nothing).
  bool closeAdEarly();
  // The back key on the advertisement.
  bool backOnAd();
  // Waits (without sleeping) until the networks' threads have handed over every result,
  // then runs the frames that deliver them and let the dialogs settle.
  bool settleAds();
  // Whether the networks have videos to show (both the primary and the fallback).
  void setVideosAvailable(bool available);
  vesko::GameApplication* application() const { return application_.get(); }

  // Whole seconds of the wall clock the screens see.
  std::int64_t now_ = 1'800'000'000;
  std::shared_ptr<vesko::ServiceJournal> journal_ = std::make_shared<vesko::ServiceJournal>();
  vesko::RecordingPlatform* platform_ = nullptr;  // owned by the platform agent
  std::string versionCode_ = "1";  // what the platform answers at the next start
  std::vector<std::string> openedUrls_;
  std::string dataFolder_;

 private:
  std::unique_ptr<vesko::Preferences> preferences_;
  std::unique_ptr<vesko::GameApplication> application_;
  bool running_ = false;
};

// The game table of the running scene; null during a transition and on other scenes.
vesko::GameScene* gameScene();

// Every visible text under `node` (texts, labels, button titles), in tree order.
std::vector<std::string> visibleTexts(const platform::Node* node);

}  // namespace vesko_test
