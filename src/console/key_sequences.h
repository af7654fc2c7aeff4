// What the escape sequences terminals send mean as PC keys: the one table where the
// xterm, VT220, rxvt and Linux-console forms of the cursor, editing and function keys
// with their modifiers, the keypad in application mode, and the reports a terminal
// sends unasked (paste markers, focus, mouse, replies) meet. The KeyDecoder finds
// where a sequence ends; this file says what it is.
#pragma once

#include <string>
#include <string_view>

namespace karvello {

struct SequenceMeaning {
  enum class Kind {
    Key,      // a PC key text
    Unknown,  // a key the PC does not report (Shift+F1, Ctrl+Up) or a sequence no table knows
    Report,   // not a key at all: swallowed
  };
  Kind kind;
  std::string key;  // for Key
};

// body is a whole sequence without its Esc: "[1;5D", "OM", "[[A", "[?62;c".
SequenceMeaning meaningOfSequence(std::string_view body);

}  // namespace karvello
