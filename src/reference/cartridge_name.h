// When two names mean the same cartridge: the one key a cartridge name is compared by,
// wherever names are matched or grouped. The name as typed stays what is shown.
#pragma once

#include <string>
#include <string_view>

namespace karvello {

// Lower case, without blanks, dots and hyphens, with "winchester", "remington" and
// "magnum" cut to "win", "rem" and "mag": ".308 Winchester", "308 winchester",
// "308-Winchester" and "308 Win." all give "308win"; "30-06 Springfield" gives
// "3006springfield".
std::string cartridgeKey(std::string_view name);

// The first character of the name's key, without making the key: its first letter
// folded, which no shortening changes. '\0' for a name of blanks, dots and hyphens.
char cartridgeKeyStart(std::string_view name);

}  // namespace karvello
