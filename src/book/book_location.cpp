// The XDG lookup of the standard book and the making of its directory.
#include "book_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "book_error.h"

namespace karvello {
namespace {

std::string environmentText(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string homeDirectory() {
  std::string home = environmentText("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

}  // namespace

BookLocation standardBookLocation() {
  std::string dataHome = environmentText("XDG_DATA_HOME");
  if (dataHome.empty() || dataHome.front() != '/') dataHome = homeDirectory() + "/.local/share";
  return {dataHome + "/karvello/loadbook.sqlite3", true};
}

BookLocation chosenBookLocation(const std::optional<std::string>& bookOption) {
  if (bookOption) return {*bookOption, false};
  const std::string environment = environmentText("KARVELLO_BOOK");
  if (!environment.empty()) return {environment, false};
  return standardBookLocation();
}

void createBookDirectory(const BookLocation& location) {
  if (!location.standard) return;
  const std::size_t slash = location.path.rfind('/');
  if (slash == std::string::npos || slash == 0) return;
  const std::string directory = location.path.substr(0, slash);
  // Each missing level from the top down, like mkdir -p -m 0700.
  for (std::size_t end = directory.find('/', 1);; end = directory.find('/', end + 1)) {
    const std::string level = directory.substr(0, end);
    if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST)
      throw BookError(BookError::Kind::Unwritable,
                      "cannot make the load book's directory " + level + ": " + std::strerror(errno));
    if (end == std::string::npos) break;
  }
}

}  // namespace karvello
