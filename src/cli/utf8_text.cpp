// UTF-8 decoding of typed text (by iconv) into the characters code page 437 can show.
#include "utf8_text.h"

#include <iconv.h>

#include <bit>
#include <vector>

namespace karvello {
namespace {

// The text as Unicode characters; nothing when it is not valid UTF-8.
std::optional<std::u32string> decodedUtf8(std::string_view text) {
  const char* const wide = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
  const iconv_t converter = iconv_open(wide, "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::vector<char> input(text.begin(), text.end());
  std::u32string characters(text.size(), U'\0');  // never more characters than bytes
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = reinterpret_cast<char*>(characters.data());
  std::size_t outLeft = characters.size() * sizeof(char32_t);
  const bool whole = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
  iconv_close(converter);
  if (!whole) return std::nullopt;
  characters.resize(characters.size() - outLeft / sizeof(char32_t));
  return characters;
}

}  // namespace

std::optional<std::string> utf8ToCp437(std::string_view text) {
  const std::optional<std::u32string> characters = decodedUtf8(text);
  if (!characters) return std::nullopt;
  std::string out;
  for (const char32_t character : *characters) {
    const std::optional<unsigned char> code = unicodeToCp437(character);
    // Control characters, and the PC's pictures of them (codes 1 to 31 and 127), are
    // no typed text.
    if (character < 0x20 || !code || *code < 0x20 || *code == 0x7F) return std::nullopt;
    out.push_back(static_cast<char>(*code));
  }
  return out;
}

}  // namespace karvello
