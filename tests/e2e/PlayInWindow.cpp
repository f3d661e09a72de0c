// A person's session with the shipped program in a real X window: launch, the daily
// reward and its video, a stake, a whole game to its result, the interstitial into a
// second game, English at the table, a 16:9 window, and quitting. Every step waits for
// what the window describes (the program's --readout file) and clicks what is shown;
// pictures of the steps go to the output folder.
//
//   play_in_window --game build/release/game/vesko --out DIR   (under xvfb-run)

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/Readout.h"
#include "tests/e2e/XWindow.h"

namespace fs = std::filesystem;
using e2e::Showing;
using e2e::ShownNode;
using Clock = std::chrono::steady_clock;

namespace {

// Thrown when a wait runs out, the program ends too early or the window shows something wrong. It
// ends the running step, except inside click, which lets a plain timeout pass.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The steady clock keeps time limits right when the system's wall clock is changed during a run.
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

bool isAscii(const std::string& text) {
  // The bytes must be read as unsigned: where char is signed, the first byte of "Đ" (0xC4) would
  // be negative and never reach 0x80.
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

// Owns the child process, the connection to its window and the last description read. Only waitFor
// refreshes that description, so last() tells what the screen was at the latest wait, not what it
// is now. Code that needs a fresh view has to wait first, if only for a condition that is always
// true.
class Session {
 public:
  Session(std::string game, fs::path out) : game_(std::move(game)), out_(std::move(out)) {
    fs::create_directories(out_);
    data_ = out_ / "data";
    // Saved data from an earlier run would change the balance and the daily reward, so each
    // session begins with an empty folder.
    fs::remove_all(data_);
    fs::create_directories(data_);
    readout_ = (out_ / "screen.json").string();
  }
  ~Session() { stop(); }

  void start() {
    // A description left by an earlier run could satisfy the first wait before the new program has
    // drawn anything.
    fs::remove(readout_);
    pid_ = fork();
    if (pid_ == 0) {
      // Set after the fork, so only the game sees these variables and the test's own environment
      // stays as it was.
      setenv("VESKO_DATA_DIR", data_.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      unsetenv("SDL_VIDEODRIVER");
      const std::string log = (out_ / "game.log").string();
      // Opened for appending, so the log keeps the output of earlier runs into the same folder.
      if (FILE* f = std::freopen(log.c_str(), "a", stdout)) (void)f;
      // Has to follow the reopening above, so that errors go to the same log file as normal
      // output.
      dup2(fileno(stdout), fileno(stderr));
      // The argument list ends with a typed null pointer, as a variadic call needs. On success
      // execl does not return.
      execl(game_.c_str(), game_.c_str(), "--readout", readout_.c_str(), "--speed", "10", static_cast<char*>(nullptr));
      // Reached only when the game could not be started. _exit skips the destructors and buffers
      // copied from the parent, and a later wait reports status 127.
      _exit(127);
    }
    std::string why;
    if (!window_.connect(why)) throw Failure(why);
    if (!window_.find("Vesko", 15)) throw Failure("no window titled Vesko appeared");
  }

  // Waits for the program to end by itself; its exit status.
  int waitForExit(double seconds) {
    const auto start = Clock::now();
    while (secondsSince(start) < seconds) {
      int status = 0;
      // WNOHANG makes this return 0 while the program still runs. Once it has been reaped, pid_
      // must go back to 0, or stop() would signal a number the system may have given to another
      // process.
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        // A death by signal is given as 128 plus its number, so SIGKILL (9) reads as 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw Failure("the program did not end");
  }

  void stop() {
    // Lets stop() be called twice or before start(). It also keeps kill from getting 0, which
    // would signal the test's whole process group.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // This wait blocks until the killed program is reaped, so no zombie is left behind.
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  // Polls the description until `holds` is true of it.
  Showing waitFor(const std::string& what, const std::function<bool(const Showing&)>& holds, double seconds = 10) {
    const auto start = Clock::now();
    while (secondsSince(start) < seconds) {
      int status = 0;
      // Looks for the program's end on every round, so a crash is reported at once with its status
      // instead of as a timeout.
      if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        throw Failure("the program ended (" +
                      (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                         : "signal " + std::to_string(WTERMSIG(status))) +
                      ") while waiting for " + what);
      }
      // A file that is absent or cannot be parsed yet gives nothing here and is simply read again
      // on the next round.
      if (auto screen = e2e::readShowing(readout_)) {
        // Stored before the condition is tested, so last() is up to date even when the wait fails.
        last_ = *screen;
        if (holds(last_)) return last_;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    throw Failure("waited " + std::to_string(seconds) + " s for " + what);
  }

  ShownNode waitForButton(const std::string& name, double seconds = 10) {
    // The dereference at the end relies on waitFor returning only a description for which the same
    // enabled() lookup has just succeeded.
    return *waitFor(
                name + " to take clicks", [&](const Showing& s) { return s.enabled(name).has_value(); }, seconds)
                .enabled(name);
  }

  void click(const ShownNode& node) {
    // Taken before the click, so that any description with another sequence number counts as the
    // change.
    const unsigned long before = last_.sequence;
    window_.click(node.centreX(), node.centreY());
    // Most clicks change the screen; give the frame that shows it time to come (a click
    // on what is already chosen changes nothing, so this does not fail).
    try {
      waitFor(
          "a change", [&](const Showing& s) { return s.sequence != before; }, 1.5);
    } catch (const Failure&) {
      // pid_ is 0 once waitFor has seen the program end; that failure is passed on, while a plain
      // timeout is dropped.
      if (pid_ == 0) throw;
    }
  }
  void clickButton(const std::string& name, double seconds = 10) { click(waitForButton(name, seconds)); }
  // Unlike click, this does not wait for a change, so callers have to wait for the effect
  // themselves.
  void press(const std::string& key) { window_.press(key); }

  void shot(const std::string& name) {
    const std::string path = (out_ / (name + ".png")).string();
    if (!window_.screenshot(path)) throw Failure("cannot write " + path);
    // A picture that is one colour means nothing was drawn.
    const long corner = window_.pixel(5, 5), centre = window_.pixel(shotWidth() / 2, shotHeight() / 2);
    const long quarter = window_.pixel(shotWidth() / 4, shotHeight() / 3);
    // The picture is already written at this point, so it can be looked at after the failure.
    if (corner == centre && centre == quarter) throw Failure(name + ": the window shows one colour");
    std::printf("  picture %s\n", path.c_str());
  }

  const Showing& last() const { return last_; }
  e2e::XWindow& x() { return window_; }

 private:
  int shotWidth() {
    int w = 0, h = 0;
    // Asked for each time, because a step resizes the window during the session.
    window_.size(w, h);
    return w;
  }
  int shotHeight() {
    int w = 0, h = 0;
    window_.size(w, h);
    return h;
  }

  std::string game_;
  fs::path out_, data_;
  std::string readout_;
  // Above 0 only while there is a child that has not been reaped; stop() and the waits depend on
  // this.
  pid_t pid_ = 0;
  e2e::XWindow window_;
  Showing last_;
};

// Matches on the path, so any node inside the overlay counts, whatever its own name or type.
bool overlayShown(const Showing& s) {
  return s.top([](const ShownNode& n) { return n.path.find("<AdOverlay>") != std::string::npos; }).has_value();
}

// An advertisement from its start to its end: it is closed by its close control once
// its countdown allows it.
void sitThroughAd(Session& session, const std::string& what, bool closeByHand) {
  session.waitFor(what + " to show", overlayShown, 10);
  const auto start = Clock::now();
  // last() changes only through the waitFor at the end of the body; without it this loop would
  // look at the same description until the time limit.
  while (overlayShown(session.last())) {
    if (secondsSince(start) > 20) throw Failure(what + " never closed");
    // A video is closed once its countdown is over (no figure left on it), so that it
    // pays; the close control is the overlay's last text.
    const bool counting = session.last()
                              .top([](const ShownNode& n) {
                                return n.path.find("<AdOverlay>") != std::string::npos &&
                                       n.text.find_first_of("0123456789") != std::string::npos;
                              })
                              .has_value();
    if (closeByHand && !counting) {
      // top() searches from the end of the node list, which is how it finds the last text.
      if (auto close = session.last().top(
              [](const ShownNode& n) { return n.path.find("<AdOverlay>") != std::string::npos && !n.text.empty(); }))
        session.x().click(close->centreX(), close->centreY());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    // The condition is always true, so this only reads the description again and notices if the
    // program has ended.
    session.waitFor(what + " to go on", [](const Showing&) { return true; });
  }
}

std::string balanceAtHome(const Showing& s) {
  // The path is checked as well as the name, so a label of the same name outside the home scene is
  // not taken. The balance stays text, as callers only ask whether it changed.
  auto label =
      s.top([](const ShownNode& n) { return n.name == "moneyLabel" && n.path.find("HomeScene") != std::string::npos; });
  return label ? label->text : "";
}

bool atHome(const Showing& s) { return s.enabled("buttonPlay").has_value(); }

std::vector<ShownNode> userHand(const Showing& s) {
  // Only nodes that carry a card, belong to the person's seat and lie in its holding collection
  // count, which leaves out other cards on the table.
  return s.all([](const ShownNode& n) {
    return !n.card.empty() && n.path.find("<UserPlayer>") != std::string::npos &&
           n.path.find("holdingCollection") != std::string::npos;
  });
}

void chooseStakeAndDeal(Session& session) {
  session.clickButton("buttonPlay");
  session.clickButton("level0Button");
  // This button belongs to the choice of stake; the table has one of the same name, which
  // playToTheEnd uses.
  session.clickButton("playButton");
  session.waitFor(
      "the deal", [](const Showing& s) { return userHand(s).size() >= 9; }, 20);
}

// Plays the person's seat until the game ends: passes whenever it may, otherwise plays
// the first card of the hand.
void playToTheEnd(Session& session, double seconds) {
  const auto start = Clock::now();
  int moves = 0;
  // The continue button taking clicks is the sign that the game is over.
  while (!session.last().enabled("continueButton")) {
    if (secondsSince(start) > seconds) throw Failure("the game did not end in time");
    // This refers to the session's own description, which every click and wait overwrites, so
    // anything needed afterwards must be copied first.
    const Showing& s = session.last();
    if (auto pass = s.enabled("passButton")) {
      session.click(*pass);
      ++moves;
    } else if (s.named("playButton")) {
      // Chooses cards one at a time until one may be played (generals may not).
      const auto hand = userHand(s);
      // hand is a copy, so the order in which cards are tried stays fixed while the screen
      // changes.
      for (std::size_t i = 0; i < hand.size(); ++i) {
        const std::string card = hand[i].card;
        // The card is looked up again by its value, since its place on the screen may have changed
        // since hand was taken.
        auto now = userHand(session.last());
        auto same = std::find_if(now.begin(), now.end(), [&](const ShownNode& n) { return n.card == card; });
        // The card has left the hand, so the copied list is out of date; the outer loop starts
        // again from a new description.
        if (same == now.end()) break;
        session.click(*same);
        if (auto play =
                session.waitFor("a card to be chosen", [](const Showing&) { return true; }).enabled("playButton")) {
          session.click(*play);
          ++moves;
          break;
        }
        // Clicking the card again takes the choice back, so the next attempt has one card chosen
        // and not two. Its position is read anew because choosing it may have moved it.
        now = userHand(session.last());
        same = std::find_if(now.begin(), now.end(), [&](const ShownNode& n) { return n.card == card; });
        if (same != now.end()) session.click(*same);  // not this one
      }
    }
    session.waitFor("the next move", [](const Showing&) { return true; });
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  std::printf("  the game ended after %d moves of the person's seat, %.1f s\n", moves, secondsSince(start));
}

// The daily reward's notice (when one is up) and the dialog itself close by their
// buttons, leaving home.
void closeDailyReward(Session& session) {
  // Four rounds at most, one for each thing to close. Whatever is left after that makes the final
  // wait for home fail, rather than looping for ever.
  for (int i = 0; i < 4 && !atHome(session.last()); ++i) {
    const Showing& s = session.last();
    if (auto close = s.enabled("btnClose"))
      session.click(*close);
    else if (auto ok = s.top(
                 [](const ShownNode& n) { return n.widget && n.enabled && n.name.find("Ok") != std::string::npos; }))
      session.click(*ok);
    else
      session.press("Escape");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    session.waitFor("home", [](const Showing&) { return true; });
  }
  session.waitFor("home", atHome);
}

// A question's answers: the exit dialog's own buttons, or the info dialog's left
// (go ahead) and right (stay).
std::optional<ShownNode> confirmButton(const Showing& s) {
  if (auto yes = s.enabled("onYesButtonPressed")) return yes;
  return s.enabled("leftButton");
}
std::optional<ShownNode> declineButton(const Showing& s) {
  if (auto no = s.enabled("onNoButtonPressed")) return no;
  return s.enabled("rightButton");
}

// The table's back button, then yes to the question, leads home.
void leaveTable(Session& session) {
  session.clickButton("onBackButtonPressed");
  // A finished game is left without a question.
  const Showing& s = session.waitFor("the question or home",
                                     [](const Showing& sc) { return atHome(sc) || confirmButton(sc).has_value(); });
  // The wait ended on home or a question, and last() is that same description, so a confirm button
  // exists whenever this is not home.
  if (!atHome(s)) session.click(*confirmButton(session.last()));
  session.waitFor("home", atHome, 10);
}

struct Step {
  const char* name;
  std::function<void(Session&)> run;
};

}  // namespace

int main(int argc, char** argv) {
  std::string game, out = "e2e-out";
  // Flags are read in pairs with their values. A last flag without a value is ignored, and so are
  // unknown pairs.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--game") game = argv[i + 1];
    if (flag == "--out") out = argv[i + 1];
  }
  if (game.empty()) {
    std::fprintf(stderr, "usage: play_in_window --game PATH [--out DIR]\n");
    return 2;
  }
  // Lives until main returns, so its destructor also stops the game when a step fails.
  Session session(game, out);
  // Kept outside the steps, which capture it by reference, to hold the balance from before a
  // reward is asked for.
  std::string balanceBefore;
  // The order is fixed: each step begins on the screen the one before it left, so they cannot be
  // moved or run alone.
  const std::vector<Step> steps = {
      {"launch: home with the daily reward",
       [](Session& s) {
         s.start();
         // named() asks only that the play button is described; enabled() would also ask that it
         // takes clicks.
         s.waitFor(
             "home", [](const Showing& sc) { return sc.named("buttonPlay").has_value(); }, 20);
         s.waitForButton("btnGetReward");
         s.shot("01-home-daily-vi");
       }},
      {"claim the daily reward",
       [&](Session& s) {
         // Read before the claim, since the wait below compares against it.
         balanceBefore = balanceAtHome(s.last());
         s.clickButton("btnGetReward");
         s.waitFor("the balance to grow", [&](const Showing& sc) { return balanceAtHome(sc) != balanceBefore; });
         s.shot("02-daily-claimed-vi");
       }},
      {"watch a rewarded video",
       [&](Session& s) {
         balanceBefore = balanceAtHome(s.last());
         // A video that is still loading says so; a person closes the notice and asks again.
         for (int attempt = 0;; ++attempt) {
           s.clickButton(s.last().named("onButtonFreeChipPressed") ? "onButtonFreeChipPressed" : "freeChipButton");
           const Showing& answer = s.waitFor("a video or a notice", [](const Showing& sc) {
             return overlayShown(sc) || sc.enabled("leftButton").has_value();
           });
           if (overlayShown(answer)) break;
           if (attempt == 0) s.shot("03-video-not-ready-vi");
           // Attempts count from 0: notices 0 to 9 are closed and followed by a second's pause,
           // and the eleventh ends the step.
           if (attempt == 10) throw Failure("no video became ready");
           s.clickButton("leftButton");
           s.waitFor("the notice to close", [](const Showing& sc) { return !sc.enabled("leftButton"); });
           std::this_thread::sleep_for(std::chrono::seconds(1));
         }
         sitThroughAd(s, "the rewarded video", true);
         s.waitFor("the reward to be paid", [&](const Showing& sc) { return balanceAtHome(sc) != balanceBefore; });
         s.shot("03-video-paid-vi");
         closeDailyReward(s);
       }},
      {"choose a stake and deal",
       [](Session& s) {
         chooseStakeAndDeal(s);
         s.shot("04-table-deal-vi");
       }},
      {"play a whole game to its result",
       [](Session& s) {
         playToTheEnd(s, 120);
         s.waitFor("the result panel", [](const Showing& sc) {
           return sc.top([](const ShownNode& n) { return n.path.find("ResultPanel") != std::string::npos; })
               .has_value();
         });
         s.shot("05-result-vi");
       }},
      {"continue through the interstitial into a second game",
       [](Session& s) {
         s.clickButton("continueButton");
         sitThroughAd(s, "the interstitial", true);
         s.waitFor(
             "the second deal", [](const Showing& sc) { return userHand(sc).size() >= 9; }, 20);
         s.shot("06-second-game-vi");
       }},
      {"leave the table for home", [](Session& s) { leaveTable(s); }},
      {"switch to English in the settings",
       [](Session& s) {
         s.clickButton("settingButton");
         const std::string before = s.waitForButton("toggleLanguageButton").text;
         s.clickButton("toggleLanguageButton");
         s.waitFor("the language button to change", [&](const Showing& sc) {
           auto button = sc.named("toggleLanguageButton");
           return button && button->text != before;
         });
         s.shot("07-settings-en");
         s.clickButton("onBackButtonPressed");
         // Home counts as English once this Vietnamese text is no longer shown.
         s.waitFor("home in English", [](const Showing& sc) { return atHome(sc) && !sc.showsText("Hướng dẫn"); });
         s.shot("08-home-en");
       }},
      {"the table in English",
       [](Session& s) {
         chooseStakeAndDeal(s);
         s.waitFor(
             "a button of the person's seat",
             [](const Showing& sc) {
               return sc
                   .top([](const ShownNode& n) {
                     return n.path.find("<UserPlayer>") != std::string::npos && n.opacity > 0 &&
                            (n.name == "playButton" || n.name == "passButton" || n.name == "submitButton");
                   })
                   .has_value();
             },
             30);
         // A button still in Vietnamese, such as one reading "Đóng", is caught by its letters
         // outside ASCII.
         for (const auto& button : s.last().all(
                  [](const ShownNode& n) { return n.type.find("Button") != std::string::npos && !n.text.empty(); }))
           if (!isAscii(button.text)) throw Failure("a button at the English table reads '" + button.text + "'");
         s.shot("09-table-en");
       }},
      {"a 16:9 window",
       [](Session& s) {
         s.x().resize(1280, 720);
         s.waitFor("the game to see the new size",
                   [](const Showing& sc) { return sc.width == 1280 && sc.height == 720; });
         std::this_thread::sleep_for(std::chrono::milliseconds(300));
         s.waitFor("the table", [](const Showing&) { return true; });
         // One pixel of slack allows for rounding: a right edge at 1281 passes, one at 1282 fails.
         for (const auto& widget : s.last().all([](const ShownNode& n) { return n.widget && n.enabled; }))
           if (widget.x < -1 || widget.y < -1 || widget.x + widget.w > 1281 || widget.y + widget.h > 721)
             throw Failure(widget.path + " lies outside the 16:9 window");
         s.shot("10-table-16x9-en");
         // The back button is reachable and answers where it is drawn.
         s.clickButton("onBackButtonPressed");
         s.waitFor("the question", [](const Showing& sc) { return declineButton(sc).has_value(); });
         // Answering no keeps the game at the table, where the next step begins.
         s.click(*declineButton(s.last()));
         s.waitForButton("onBackButtonPressed");
       }},
      {"quit from home",
       [](Session& s) {
         leaveTable(s);
         s.press("Escape");
         s.waitFor("the exit question", [](const Showing& sc) { return confirmButton(sc).has_value(); });
         s.click(*confirmButton(s.last()));
         if (const int status = s.waitForExit(10); status != 0)
           throw Failure("the program ended with status " + std::to_string(status));
       }},
  };
  const auto start = Clock::now();
  int number = 0;
  for (const auto& step : steps) {
    ++number;
    const auto stepStart = Clock::now();
    // The first failure ends the run, because the later steps could not start from the screen they
    // need.
    try {
      step.run(session);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "step %d (%s) failed: %s\n", number, step.name, error.what());
      session.x().screenshot((fs::path(out) / "failure.png").string());
      fs::copy_file(fs::path(out) / "screen.json", fs::path(out) / "failure-screen.json",
                    fs::copy_options::overwrite_existing);
      std::fprintf(stderr, "  see %s/failure.png, failure-screen.json and game.log\n", out.c_str());
      return 1;
    }
    std::printf("step %d: %s, %.1f s\n", number, step.name, secondsSince(stepStart));
  }
  std::printf("the session took %.1f s\n", secondsSince(start));
  return 0;
}
