// The cartridge key: the spellings folded first, then the long words shortened, so a
// shortened word typed with its dot ("Mag.") meets the long one.
#include "cartridge_name.h"

#include <cctype>

namespace karvello {
namespace {

struct Shortening {
  std::string_view word;
  std::string_view shortened;
};
constexpr Shortening kShortenings[] = {{"winchester", "win"}, {"remington", "rem"}, {"magnum", "mag"}};

}  // namespace

std::string cartridgeKey(std::string_view name) {
  std::string key;
  key.reserve(name.size());
  for (const char c : name) {
    if (c == ' ' || c == '.' || c == '-') continue;
    // ASCII letters fold the same in every locale (a Turkish one would make "I" a dotless
    // i and part "308 WIN" from "308 win"); other bytes fold as the locale has them.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      key.push_back(static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte));
    else
      key.push_back(static_cast<char>(std::tolower(byte)));
  }
  for (const Shortening& shortening : kShortenings)
    for (std::size_t at = key.find(shortening.word); at != std::string::npos; at = key.find(shortening.word, at))
      key.replace(at, shortening.word.size(), shortening.shortened);
  return key;
}

}  // namespace karvello
