// karvello table: the three reference tables (powders, cartridges, saami) as data, in
// the order their screens show them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace karvello {

int runTable(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);
std::string tableHelp();

}  // namespace karvello
