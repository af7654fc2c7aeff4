// The number values of every subcommand.
#include "option_reader.h"

#include <cctype>
#include <string_view>

#include "core/checked_math.h"
#include "core/failure.h"
#include "core/number_text.h"

namespace karvello {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Past the digits from `at`; how many there were goes to `count`.
std::size_t skipDigits(const std::string& text, std::size_t at, std::size_t& count) {
  const std::size_t start = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  count = at - start;
  return at;
}

}  // namespace

// An optional sign, digits with at most one point (at least one digit on either side
// of it), then an optional E or D exponent with its own sign and digits.
bool isNumberText(const std::string& text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t integerDigits = 0;
  std::size_t fractionDigits = 0;
  at = skipDigits(text, at, integerDigits);
  if (at < text.size() && text[at] == '.') at = skipDigits(text, at + 1, fractionDigits);
  if (integerDigits + fractionDigits == 0) return false;
  if (at < text.size() && std::string_view("EeDd").find(text[at]) != std::string_view::npos) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exponentDigits = 0;
    at = skipDigits(text, at, exponentDigits);
    if (exponentDigits == 0) return false;
  }
  return at == text.size();
}

double numberValue(const std::string& text, const std::string& what) {
  if (!isNumberText(text)) throw UsageError(what + ": '" + text + "' is not a number");
  try {
    const double number = parseNumber(text);
    // Called for its range check; the result is dropped and the double returned.
    storeSingle(number);
    return number;
  } catch (const Failure&) {
    throw UsageError(what + ": " + text + " is too large");
  }
}

double OptionReader::wideNumber() { return numberValue(text(), "option " + word()); }

float OptionReader::number() { return storeSingle(wideNumber()); }

}  // namespace karvello
