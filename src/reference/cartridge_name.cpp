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
  for (const char c : name)
    if (c != ' ' && c != '.' && c != '-') key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  for (const Shortening& shortening : kShortenings)
    for (std::size_t at = key.find(shortening.word); at != std::string::npos; at = key.find(shortening.word, at))
      key.replace(at, shortening.word.size(), shortening.shortened);
  return key;
}

}  // namespace karvello
