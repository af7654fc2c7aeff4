// Key decoding: characters to CP437 key texts, key codes to NUL plus scan code,
// Esc followed at once by a letter to Alt with that letter.
#include "key_decoder.h"

#include "cp437.h"
#include "key_texts.h"

namespace karvello {
namespace {

constexpr std::uint32_t kEscapeCharacter = 27;
constexpr std::uint32_t kDeleteCharacter = 127;  // what most terminals send for Backspace

bool isAsciiLetter(std::uint32_t value) {
  return (value >= 'a' && value <= 'z') || (value >= 'A' && value <= 'Z');
}

}  // namespace

KeyDecoder::KeyDecoder(std::map<std::uint32_t, unsigned char> keyCodes) : keyCodes_(std::move(keyCodes)) {}

DecodedKeys KeyDecoder::decode(KeyInput input) const {
  DecodedKeys out;
  if (input.isKeyCode) {
    const auto found = keyCodes_.find(input.value);
    if (found == keyCodes_.end()) return out;  // a key the PC would not report
    if (found->second == kKeyCodeEnter || found->second == kKeyCodeBackspace)
      out.keys.emplace_back(1, static_cast<char>(found->second));
    else
      out.keys.push_back(keys::extended(found->second));
    return out;
  }
  if (input.value == kDeleteCharacter) {
    out.keys.emplace_back(1, keys::kBackspace);
  } else if (input.value < 32) {
    out.keys.emplace_back(1, static_cast<char>(input.value));  // Enter, Tab, Ctrl with a letter
  } else if (const auto code = unicodeToCp437(input.value); code && *code >= 32 && *code != 127) {
    out.keys.emplace_back(1, static_cast<char>(*code));
  } else {
    out.beep = true;  // no printable CP437 form: never let a control code into a text
  }
  return out;
}

DecodedKeys KeyDecoder::feed(KeyInput input) {
  if (heldEscape_) {
    heldEscape_ = false;
    if (!input.isKeyCode && isAsciiLetter(input.value)) {
      DecodedKeys out;
      out.keys.push_back(keys::extended(keys::altLetterScanCode(static_cast<char>(input.value))));
      return out;
    }
    DecodedKeys out;
    out.keys.emplace_back(1, keys::kEscape);
    DecodedKeys rest = feed(input);
    out.keys.insert(out.keys.end(), rest.keys.begin(), rest.keys.end());
    out.beep = rest.beep;
    return out;
  }
  if (!input.isKeyCode && input.value == kEscapeCharacter) {
    heldEscape_ = true;
    return {};
  }
  return decode(input);
}

DecodedKeys KeyDecoder::escapeTimedOut() {
  DecodedKeys out;
  if (heldEscape_) out.keys.emplace_back(1, keys::kEscape);
  heldEscape_ = false;
  return out;
}

}  // namespace karvello
