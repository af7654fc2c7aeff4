// Turns what the terminal library reads (characters and its key codes) into the key
// texts of the PC keyboard. Pure: no I/O. A lone Esc is held back until the next
// input or a timeout tells it from Alt with a letter.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace karvello {

struct KeyInput {
  bool isKeyCode;       // a terminal-library key code rather than a character
  std::uint32_t value;  // the key code, or the Unicode character
};

struct DecodedKeys {
  std::vector<std::string> keys;
  bool beep = false;  // a character with no printable CP437 form was dropped
};

class KeyDecoder {
 public:
  // keyCodes maps the terminal library's key codes to PC scan codes; Enter and
  // Backspace codes map to the scan codes 13 and 8, which become their characters.
  explicit KeyDecoder(std::map<std::uint32_t, unsigned char> keyCodes);

  DecodedKeys feed(KeyInput input);
  // Nothing followed a held-back Esc in time: it stands alone.
  DecodedKeys escapeTimedOut();
  bool holdsEscape() const { return heldEscape_; }

 private:
  DecodedKeys decode(KeyInput input) const;

  std::map<std::uint32_t, unsigned char> keyCodes_;
  bool heldEscape_ = false;
};

// Key codes of the terminal library whose meaning is a plain character rather than
// a scan code.
inline constexpr unsigned char kKeyCodeEnter = 13;
inline constexpr unsigned char kKeyCodeBackspace = 8;

}  // namespace karvello
