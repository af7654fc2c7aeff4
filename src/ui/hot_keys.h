// Hot keys as tables: a letter and the screen it leads to. Key loops keep their keys as
// such a table and match each key text against it, in either case and as a whole.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "console/console.h"
#include "console/key_texts.h"
#include "screen.h"

namespace karvello {

struct HotKey {
  char letter;  // upper case
  Screen screen;
};

inline std::optional<Screen> matchHotKey(std::string_view key, std::span<const HotKey> hotKeys) {
  for (const HotKey& hotKey : hotKeys)
    if (keys::isHotKey(key, hotKey.letter)) return hotKey.screen;
  return std::nullopt;
}

// Waits until one of the hot keys is pressed; every other key is ignored.
inline Screen waitForHotKey(Console& console, std::span<const HotKey> hotKeys) {
  for (;;)
    if (const auto screen = matchHotKey(console.nextKey(), hotKeys)) return *screen;
}

}  // namespace karvello
