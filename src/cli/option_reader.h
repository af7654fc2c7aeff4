// The subcommands' reading of their words: the argument reader every program shares
// (core/argument_reader.h), with the number values the entry form would store.
#pragma once

#include <string>
#include <vector>

#include "core/argument_reader.h"
#include "core/usage_error.h"

namespace karvello {

class OptionReader : public ArgumentReader {
 public:
  using ArgumentReader::ArgumentReader;

  // The option's value as a number. It must be a number text as a whole ("45.5",
  // ".308", "5.2E4"): "45.5 grains" and "" are refused, though the entry form would
  // read them. number() is what the entry form stores, rounded to a single; number()
  // and wideNumber() refuse what lies beyond the single range.
  float number();
  double wideNumber();
};

// `text` as a number, for the option or part of one that `what` names ("option
// --saami", "option --charges: STEP"): UsageError when it is not a number text as a
// whole or lies beyond the single range.
double numberValue(const std::string& text, const std::string& what);

// Whether `text` is a number text as a whole: an optional sign, digits with at most one
// point, an optional exponent (E or D). No blanks, no type marks, no hexadecimal.
bool isNumberText(const std::string& text);

}  // namespace karvello
