// The shared argument reading of the two print tools.
#include "tool_arguments.h"

#include <algorithm>
#include <cctype>

#include "print/command_line.h"

namespace karvello {

bool ToolArguments::next() {
  if (next_ == arguments_.size()) return false;
  name_ = arguments_[next_++];
  attached_.reset();
  if (const auto equals = name_.find('='); name_.starts_with("--") && equals != std::string::npos) {
    attached_ = name_.substr(equals + 1);
    name_.resize(equals);
  }
  return true;
}

std::string ToolArguments::value() {
  if (attached_) return *attached_;
  if (next_ == arguments_.size()) throw UsageError("option " + name_ + " needs a value (see --help)");
  return arguments_[next_++];
}

bool endsWithCaseless(std::string_view path, std::string_view ending) {
  return path.size() >= ending.size() &&
         std::equal(ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

}  // namespace karvello
