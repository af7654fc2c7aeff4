// UTF-8 encoding and decoding of the characters code page 437 can show.
#include "utf8_text.h"

#include "cp437.h"

namespace karvello {
namespace {

void appendUtf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out.push_back(static_cast<char>(character));
  } else if (character < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (character >> 6)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  } else {
    // Every CP437 glyph lies in the Basic Multilingual Plane.
    out.push_back(static_cast<char>(0xE0 | (character >> 12)));
    out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
  }
}

// The character that starts at `at`, moving `at` past it; nothing for a malformed,
// overlong or surrogate sequence.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byte(at);
  int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (int index = 1; index < length; ++index) {
    if ((byte(at + index) & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (byte(at + index) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (character < kSmallest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
    return std::nullopt;
  at += length;
  return character;
}

}  // namespace

std::string cp437ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char code : text) appendUtf8(out, cp437ToUnicode(static_cast<unsigned char>(code)));
  return out;
}

std::optional<std::string> utf8ToCp437(std::string_view text, ControlPictures pictures) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<char32_t> character = nextCharacter(text, at);
    if (!character || *character < 0x20 || *character == 0x7F) return std::nullopt;
    const std::optional<unsigned char> code = unicodeToCp437(*character);
    if (!code) return std::nullopt;
    const bool picture = *code < 0x20 || *code == 0x7F;
    if (picture && pictures == ControlPictures::Refused) return std::nullopt;
    out.push_back(static_cast<char>(*code));
  }
  return out;
}

}  // namespace karvello
