// Script-driven key source for tests.
#include "scripted_terminal.h"

namespace karvello {

void ScriptedTerminal::type(std::string_view text) {
  for (char character : text) keys_.emplace_back(1, character);
}

void ScriptedTerminal::press(std::string key) { keys_.push_back(std::move(key)); }

void ScriptedTerminal::show(const ScreenView& view) {
  ++shows_;
  cursorVisible_ = view.cursorVisible;
  view.cells.clearChanges();
}

std::string ScriptedTerminal::readKey(bool wait) {
  if (keys_.empty()) {
    if (wait) throw ScriptEnded{};
    return {};
  }
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace karvello
