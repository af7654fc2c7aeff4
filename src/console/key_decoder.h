// Turns the bytes a terminal sends into the key texts of the PC keyboard. Pure: bytes
// and timeouts in, keys out, no I/O. It reads the grammar terminals speak, whatever
// TERM says: CSI (Esc "[" parameters intermediates final), SS3 (Esc "O" final), OSC,
// DCS and the other strings up to their terminator, Esc before a key for Alt, and the
// characters of the locale. A sequence is consumed whole; what it means comes from the
// terminal's own key list first, then from key_sequences.h.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace karvello {

struct DecodedKeys {
  std::vector<std::string> keys;
  bool beep = false;  // bytes with no key and no printable CP437 character were dropped
};

// How the locale encodes characters: UTF-8, or one byte each, bytes 128 to 255 standing
// for the Unicode characters given (0 where the locale has none).
struct InputCharacters {
  bool utf8 = true;
  std::array<char32_t, 128> upperHalf{};
};

class KeyDecoder {
 public:
  // terminalKeys: whole sequences (Esc included) and their key texts, from the
  // terminal's description; they win over the built-in table.
  explicit KeyDecoder(InputCharacters characters = {}, std::map<std::string, std::string> terminalKeys = {});

  DecodedKeys feed(std::string_view bytes);
  // The escape delay passed with no further byte: what is held back stands as it is
  // (a lone Esc, Alt+O, a cut-off sequence).
  DecodedKeys timeOut();
  // Bytes are held back: the reader should call timeOut after the escape delay.
  bool holdsInput() const { return state_ != State::Ground; }

 private:
  enum class State { Ground, Escape, Sequence, LinuxFunctionKey, MouseBytes, String, StringEscape, Utf8 };

  void take(unsigned char byte, DecodedKeys& out);
  void ground(unsigned char byte, DecodedKeys& out);
  void escape(unsigned char byte, DecodedKeys& out);
  void sequence(unsigned char byte, DecodedKeys& out);
  void string(unsigned char byte);
  void utf8(unsigned char byte, DecodedKeys& out);
  void startUtf8(unsigned char byte, DecodedKeys& out);
  void character(char32_t value, DecodedKeys& out);
  void complete(DecodedKeys& out);
  void unknown(DecodedKeys& out);
  void restart(unsigned char byte, DecodedKeys& out);

  InputCharacters characters_;
  std::map<std::string, std::string> terminalKeys_;
  State state_ = State::Ground;
  bool alt_ = false;       // an Esc came before this key
  std::string sequence_;   // the sequence so far, after its Esc
  bool overlong_ = false;  // more bytes than any key sends; kept no further
  char stringIntroducer_ = 0;
  bool stringHasContent_ = false;
  int bytesLeft_ = 0;  // of a mouse report, or of a UTF-8 character
  char32_t utf8Value_ = 0;
  char32_t utf8Minimum_ = 0;
};

// The escape delay in milliseconds from the ESCDELAY environment value: a decimal
// number of milliseconds; unset, empty, negative or not a number gives 25.
int escapeDelayMilliseconds(const char* environmentValue);

}  // namespace karvello
