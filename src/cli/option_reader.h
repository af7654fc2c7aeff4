// Walking a subcommand's words: options as "--name VALUE" or "--name=VALUE", other
// words as they come. Values are checked here, so every subcommand refuses bad use
// with the same one-line messages (UsageError).
#pragma once

#include <string>
#include <vector>

namespace karvello {

// Thrown for -h or --help among a subcommand's options; runSubcommand prints its help.
struct HelpRequest {};

class OptionReader {
 public:
  explicit OptionReader(const std::vector<std::string>& words) : words_(words) {}

  // Moves to the next word; false after the last one. -h and --help throw HelpRequest.
  bool next();

  // The word at hand, without an "=VALUE" part.
  const std::string& word() const { return word_; }
  bool isOption() const { return word_.size() > 1 && word_[0] == '-'; }

  // The option's value: the part after "=", or else the next word. UsageError when
  // there is none.
  std::string text();

  // The value as a number. It must be a number text as a whole ("45.5", ".308",
  // "5.2E4"): "45.5 grains" and "" are refused, though the entry form would read them.
  // number() is what the entry form stores, rounded to a single; number() and
  // wideNumber() refuse what lies beyond the single range.
  float number();
  double wideNumber();

  [[noreturn]] void refuseUnknown() const;

 private:
  const std::vector<std::string>& words_;
  std::size_t next_ = 0;
  std::string word_;
  std::string attached_;  // the VALUE of "--name=VALUE"
  bool hasAttached_ = false;
};

// `text` as a number, for the option or part of one that `what` names ("option
// --saami", "option --charges: STEP"): UsageError when it is not a number text as a
// whole or lies beyond the single range.
double numberValue(const std::string& text, const std::string& what);

// Whether `text` is a number text as a whole: an optional sign, digits with at most one
// point, an optional exponent (E or D). No blanks, no type marks, no hexadecimal.
bool isNumberText(const std::string& text);

}  // namespace karvello
