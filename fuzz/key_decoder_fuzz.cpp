// The key decoder on any run of characters, terminal-library key codes and Esc
// timeouts: every key text it gives is one character (never DEL, and above 127 only
// a printable CP437 code) or NUL with a non-zero scan code, and an input gives at
// most two keys (a held Esc and the key after it).
#include <curses.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/key_decoder.h"
#include "console/key_texts.h"
#include "fuzz_input.h"

namespace {

using karvello::KeyDecoder;

// The codes the real terminal layer maps, plus two stand-ins for the Ctrl+cursor
// codes terminfo assigns at run time.
KeyDecoder makeDecoder() {
  namespace keys = karvello::keys;
  std::map<std::uint32_t, unsigned char> codes = {
      {KEY_HOME, keys::kHome},   {KEY_UP, keys::kUp},          {KEY_PPAGE, keys::kPageUp},
      {KEY_LEFT, keys::kLeft},   {KEY_RIGHT, keys::kRight},    {KEY_END, keys::kEnd},
      {KEY_DOWN, keys::kDown},   {KEY_NPAGE, keys::kPageDown}, {KEY_IC, keys::kInsert},
      {KEY_DC, keys::kDelete},   {KEY_F(11), keys::kF11},      {KEY_F(12), keys::kF12},
      {KEY_ENTER, karvello::kKeyCodeEnter}, {KEY_BACKSPACE, karvello::kKeyCodeBackspace},
      {KEY_MAX + 1, keys::kCtrlLeft}, {KEY_MAX + 2, keys::kCtrlRight}};
  for (int n = 1; n <= 10; ++n) codes[KEY_F(n)] = static_cast<unsigned char>(keys::kF1 + n - 1);
  return KeyDecoder(codes);
}

bool isPrintableCp437(unsigned char code) { return code >= 32 && code != 127; }

void checkKeys(const karvello::DecodedKeys& decoded) {
  if (decoded.keys.size() > 2) std::abort();
  for (const std::string& key : decoded.keys) {
    if (key.size() == 2) {
      if (key[0] != '\0' || key[1] == '\0') std::abort();
    } else if (key.size() == 1) {
      const auto code = static_cast<unsigned char>(key[0]);
      if (code == 127) std::abort();
      if (code >= 128 && !isPrintableCp437(code)) std::abort();
    } else {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  karvello::fuzz::FuzzInput input(data, size);
  KeyDecoder decoder = makeDecoder();
  while (!input.empty()) {
    const std::uint8_t lead = input.byte();
    if (lead == 0xFF) {  // a key code near the terminal library's range
      const std::uint32_t code = KEY_MIN + ((std::uint32_t{input.byte()} << 8 | input.byte()) % 0x300);
      checkKeys(decoder.feed({true, code}));
    } else if (lead == 0xFE) {
      checkKeys(decoder.escapeTimedOut());
      if (decoder.holdsEscape()) std::abort();
    } else if (lead >= 0x80) {  // any code point, surrogates and beyond Unicode included
      const std::uint32_t value = (static_cast<std::uint32_t>(lead & 0x1F) << 16) | (std::uint32_t{input.byte()} << 8) | input.byte();
      checkKeys(decoder.feed({false, value}));
    } else {
      checkKeys(decoder.feed({false, lead}));
    }
  }
  checkKeys(decoder.escapeTimedOut());
  return 0;
}
