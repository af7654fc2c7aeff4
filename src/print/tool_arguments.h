// The argument reading karvello-print and karvello-plot share: "--name=value" or
// "--name value", -h/--help and -V/--version anywhere, and a caseless test of a file
// name's ending. Which options there are is each tool's own (command_line.cpp,
// plot_options.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvello {

class ToolArguments {
 public:
  explicit ToolArguments(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  // Takes the next argument; false when there is none. A "--name=value" argument is
  // split, so name() is "--name" and the value is at hand for value().
  bool next();
  const std::string& name() const { return name_; }
  bool isHelp() const { return name_ == "-h" || name_ == "--help"; }
  bool isVersion() const { return name_ == "-V" || name_ == "--version"; }
  // An argument starting with "-" that is no lone "-": an option the tool must know.
  bool isOption() const { return name_.size() > 1 && name_[0] == '-'; }

  // The value of the option just taken: after "=", or the next argument. UsageError
  // when there is none.
  std::string value();

 private:
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  std::string name_;
  std::optional<std::string> attached_;
};

// Whether the path ends in the ending (".png"), in any case.
bool endsWithCaseless(std::string_view path, std::string_view ending);

}  // namespace karvello
