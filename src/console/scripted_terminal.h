// A terminal for tests and the monkey harness: keys come from a script and beeps are
// counted. When the script runs out while the program waits,
// it throws ScriptEnded so a test can look at the state the program reached.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "terminal.h"

namespace karvello {

struct ScriptEnded {};

class ScriptedTerminal final : public Terminal {
 public:
  // Each character of the text is one key.
  void type(std::string_view text);
  // One key text as a PC reports it (keys::extended(keys::kF1), "\r", ...).
  void press(std::string key);
  // Stands for a failure raised by whatever the screen does while it waits here.
  void fail(FailureKind kind);
  // Called at the start of every readKey, once the program has done all it does with
  // the keys before: a random-key test checks the console here and queues the next key.
  void onReadKey(std::function<void(bool wait)> hook) { onReadKey_ = std::move(hook); }

  void show(const ScreenView& view) override;
  std::string readKey(bool wait) override;
  // The script's keys are all there before any wait, so only `fd` ends it.
  bool waitBeside(int fd, short events) override;
  void beep() override { ++beeps_; }

  int beeps() const { return beeps_; }
  bool cursorVisible() const { return cursorVisible_; }
  std::size_t keysLeft() const { return keys_.size(); }

 private:
  struct Step {
    std::string key;
    bool fails = false;
    FailureKind failure = FailureKind::IllegalArgument;
  };
  std::deque<Step> keys_;
  std::function<void(bool wait)> onReadKey_;
  int beeps_ = 0;
  bool cursorVisible_ = false;
};

}  // namespace karvello
