// The one way Karvello's programs read their arguments: an option's value as the next
// word or after "=" (--paper a4, --paper=a4), "--" ending the options, -h/--help and
// -V/--version anywhere among them. Which options there are is each command's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karvello {

// Thrown by the reader's first step when help or the version is asked for: the command
// shows it instead of running, whatever else the words say.
struct HelpRequest {};
struct VersionRequest {};

class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& words) : words_(words) {}

  // Moves to the next word; false after the last. The first step throws HelpRequest or
  // VersionRequest when either stands before a "--". The "--" itself is passed over.
  // UsageError when the option before took no value but was given one after "=".
  bool next();

  // The word at hand, without the "=value" of an option.
  const std::string& word() const { return word_; }
  // Whether the word at hand is an option: "-" and more, and before any "--". A lone
  // "-" is an operand (standard input or output).
  bool isOption() const;
  // Whether the word at hand is the option `name`. Commands ask this rather than compare
  // word(): after "--", a word spelled like one of their options is an operand.
  bool is(std::string_view name) const { return isOption() && word_ == name; }

  // The option's value: after "=", or else the next word, whatever it looks like.
  // UsageError when there is none.
  std::string text();

  // "unknown option --x", or "unexpected word x" for an operand the command has no
  // place for.
  [[noreturn]] void refuseUnknown() const;

 private:
  void answerRequests() const;

  const std::vector<std::string>& words_;
  std::size_t next_ = 0;
  bool optionsEnded_ = false;
  std::string word_;
  std::string attached_;  // the value of "--name=value"
  bool hasAttached_ = false;
};

}  // namespace karvello
