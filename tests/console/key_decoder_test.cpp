// Key decoding: characters to CP437 key texts, key codes to NUL and a scan code, the
// lone Esc against Alt with a letter, and refusal of characters without a glyph.
#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/key_decoder.h"
#include "console/key_texts.h"

namespace karvello {
namespace {

constexpr std::uint32_t kSomeKeyCode = 0x104;  // stands for a terminal library's Left
constexpr std::uint32_t kEnterKeyCode = 0x157;
constexpr std::uint32_t kUnknownKeyCode = 0x199;

KeyDecoder decoder() {
  return KeyDecoder({{kSomeKeyCode, keys::kLeft}, {kEnterKeyCode, kKeyCodeEnter}});
}

KeyInput character(char32_t value) { return {false, static_cast<std::uint32_t>(value)}; }

TEST(KeyDecoder, TranslatesCharactersAndKeyCodes) {
  struct Case {
    KeyInput input;
    std::vector<std::string> keys;
    bool beep;
  };
  const Case cases[] = {
      {character('a'), {"a"}, false},
      {character(13), {"\r"}, false},
      {character(127), {"\b"}, false},
      {character(8), {"\b"}, false},
      {character(9), {"\t"}, false},
      {character(3), {"\x03"}, false},
      {character(U'\u00E9'), {"\x82"}, false},    // é
      {character(U'\u2550'), {"\xCD"}, false},    // ═
      {character(U'\u263A'), {}, true},           // the PC's picture for code 1: a control code
      {character(U'\u20AC'), {}, true},           // € has no CP437 form
      {{true, kSomeKeyCode}, {std::string("\0K", 2)}, false},
      {{true, kEnterKeyCode}, {"\r"}, false},
      {{true, kUnknownKeyCode}, {}, false},
  };
  for (const Case& c : cases) {
    KeyDecoder d = decoder();
    const DecodedKeys out = d.feed(c.input);
    EXPECT_EQ(out.keys, c.keys) << c.input.value;
    EXPECT_EQ(out.beep, c.beep) << c.input.value;
  }
}

TEST(KeyDecoder, EscapeAloneOrWithALetter) {
  KeyDecoder d = decoder();
  EXPECT_TRUE(d.feed(character(27)).keys.empty());
  EXPECT_EQ(d.escapeTimedOut().keys, std::vector<std::string>{"\x1b"});
  EXPECT_TRUE(d.feed(character(27)).keys.empty());
  EXPECT_EQ(d.feed(character('q')).keys, std::vector<std::string>{keys::extended(16)});
  EXPECT_TRUE(d.feed(character(27)).keys.empty());
  EXPECT_EQ(d.feed(character('M')).keys, std::vector<std::string>{keys::extended(50)});
  EXPECT_TRUE(d.feed(character(27)).keys.empty());
  EXPECT_EQ(d.feed(character('5')).keys, (std::vector<std::string>{"\x1b", "5"}));
  EXPECT_TRUE(d.feed(character(27)).keys.empty());
  EXPECT_EQ(d.feed({true, kSomeKeyCode}).keys, (std::vector<std::string>{"\x1b", std::string("\0K", 2)}));
  EXPECT_TRUE(d.escapeTimedOut().keys.empty());
}

TEST(Cp437, EveryCodeHasAPrintableGlyphAndMapsBack) {
  for (int code = 1; code < 255; ++code) {
    const char32_t glyph = cp437ToUnicode(static_cast<unsigned char>(code));
    EXPECT_GE(glyph, 0x20u) << code;
    EXPECT_NE(glyph, 0x7Fu) << code;
    EXPECT_EQ(unicodeToCp437(glyph), static_cast<unsigned char>(code)) << code;
  }
  EXPECT_EQ(cp437ToUnicode(0), U' ');
  EXPECT_EQ(cp437ToUnicode(201), U'\u2554');
  EXPECT_EQ(cp437ToUnicode(179), U'\u2502');
}

}  // namespace
}  // namespace karvello
