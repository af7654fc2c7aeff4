// Code page 437: the Unicode character each of the 256 PC codes shows, and the way back.
// Texts inside Karvello are CP437 bytes; only the terminal layer and the print renderer
// turn them into Unicode glyphs. Codes 1 to 31 and 127 map to the PC's pictures
// (smileys, arrows, the house), never to control characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karvello {

// The glyph the PC shows for a code. Code 0 and 255 show as a blank.
char32_t cp437ToUnicode(unsigned char code);

// Each code of a CP437 text as the UTF-8 of its glyph.
std::string cp437ToUtf8(std::string_view text);

// The same UTF-8 added to the end of `out`, for writers that build a line.
void appendCp437AsUtf8(std::string& out, std::string_view text);

// The code whose glyph is the given character, if the PC has one.
// Characters that only the PC's control-code pictures carry (1 to 31, 127) are
// reported as such; callers that take typed text refuse them.
std::optional<unsigned char> unicodeToCp437(char32_t character);

// Whether the text is UTF-8 throughout, as iconv decodes it.
bool isUtf8(std::string_view text);

// The way back from cp437ToUtf8: each character of a UTF-8 text as its CP437 code, the
// control-code pictures among them. Nothing when the text is not UTF-8 (decoded by
// iconv) or holds a character the PC cannot show.
std::optional<std::string> utf8ToCp437Codes(std::string_view text);

}  // namespace karvello
