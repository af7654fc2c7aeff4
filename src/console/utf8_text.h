// CP437 texts as UTF-8 and back, for what meets the world outside the screen: the
// command line's arguments and output, the load book's texts. Texts inside Karvello
// are CP437 bytes (cp437.h holds the glyph table).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karvello {

// Each CP437 byte as the UTF-8 of the glyph the PC shows for it.
std::string cp437ToUtf8(std::string_view text);

// Whether the PC's pictures of the control codes (smileys, arrows: codes 1 to 31 and 127)
// are taken back to their codes. Typed text refuses them; a text Karvello wrote out
// itself, such as a load book's, gives them back.
enum class ControlPictures { Refused, Taken };

// A UTF-8 text as CP437 bytes; nothing when it is not UTF-8 or holds a character
// the PC cannot show or a control character.
std::optional<std::string> utf8ToCp437(std::string_view text, ControlPictures pictures = ControlPictures::Refused);

}  // namespace karvello
