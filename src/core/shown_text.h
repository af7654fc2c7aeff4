// Text from outside (arguments, file names, file contents) made safe to show in a
// message on a terminal: a control byte there could move the cursor, retitle the
// window or ring the bell, so it is written as an escape instead.
#pragma once

#include <string>
#include <string_view>

namespace karvello {

// The text with each control character written out: ESC as "\e", a tab as "\t", a
// newline as "\n", any other C0 byte, DEL or UTF-8 C1 control as "\xNN" (each byte).
// Everything else, UTF-8 letters and a backslash included, is kept as it is.
std::string shownText(std::string_view text);

}  // namespace karvello
