// The case dimensions of 84 cartridges, in the order the nomenclature screen pages
// through them. The figures are texts to show, never numbers to compute with; the
// screen (nomenclature_screen.cpp) builds pages and value lines from them.
#pragma once

#include <array>
#include <string_view>

namespace karvello {

struct NomenclatureRow {
  std::string_view cartridge;
  std::string_view capacityText;       // full case capacity, grains of water
  std::string_view caseLengthText;     // empty case length, inches
  std::string_view overallLengthText;  // maximum overall length, inches
};

using NomenclatureTable = std::array<NomenclatureRow, 84>;
extern const NomenclatureTable nomenclatureTable;

}  // namespace karvello
