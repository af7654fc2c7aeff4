// The command line's side of the text encoding: arguments and output are UTF-8, texts
// inside Karvello are CP437 bytes (console/cp437.h holds the glyph table).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karvello {

// Each CP437 byte as the UTF-8 of the glyph the PC shows for it.
std::string cp437ToUtf8(std::string_view text);

// A UTF-8 text as CP437 bytes; nothing when it is not UTF-8 or holds a character
// the PC cannot show or a control character.
std::optional<std::string> utf8ToCp437(std::string_view text);

}  // namespace karvello
