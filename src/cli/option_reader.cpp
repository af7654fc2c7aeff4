// The word walk and the value checks of every subcommand.
#include "option_reader.h"

#include <regex>

#include "core/checked_math.h"
#include "core/failure.h"
#include "core/number_text.h"
#include "core/usage_error.h"

namespace karvello {

bool isNumberText(const std::string& text) {
  static const std::regex kNumber(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([EeDd][+-]?[0-9]+)?)");
  return std::regex_match(text, kNumber);
}

bool OptionReader::next() {
  if (next_ == words_.size()) return false;
  const std::string& word = words_[next_++];
  const std::size_t equals = word.find('=');
  hasAttached_ = word.starts_with("--") && equals != std::string::npos;
  word_ = hasAttached_ ? word.substr(0, equals) : word;
  attached_ = hasAttached_ ? word.substr(equals + 1) : std::string();
  if (word_ == "-h" || word_ == "--help") throw HelpRequest{};
  return true;
}

std::string OptionReader::text() {
  if (hasAttached_) {
    hasAttached_ = false;
    return attached_;
  }
  if (next_ == words_.size()) throw UsageError("option " + word_ + " needs a value");
  return words_[next_++];
}

double numberValue(const std::string& text, const std::string& what) {
  if (!isNumberText(text)) throw UsageError(what + ": '" + text + "' is not a number");
  try {
    const double number = parseNumber(text);
    storeSingle(number);
    return number;
  } catch (const Failure&) {
    throw UsageError(what + ": " + text + " is too large");
  }
}

double OptionReader::wideNumber() { return numberValue(text(), "option " + word_); }

float OptionReader::number() { return storeSingle(wideNumber()); }

void OptionReader::refuseUnknown() const {
  throw UsageError((isOption() ? "unknown option " : "unexpected word ") + word_);
}

}  // namespace karvello
