// The figure table of a load: key, label, the LoadSheet field and its number text (the
// bare form where the screens write the bare form, else the picture they use).
#include "load_figures.h"

#include <string_view>

#include "core/number_text.h"

namespace karvello {
namespace {

struct FigureRow {
  std::string_view key;
  std::string_view label;
  float LoadSheet::*number;
  const std::string LoadSheet::*text;
  std::string_view picture;  // empty: the bare number form
};
constexpr FigureRow kFigureRows[] = {
    {"cartridge_name", "Cartridge name", nullptr, &LoadSheet::cartridgeName, ""},
    {"case_capacity", "Full case capacity (grains of water)", &LoadSheet::caseCapacity, nullptr, ""},
    {"case_length", "Case length (in)", &LoadSheet::caseLength, nullptr, ""},
    {"primer", "Primer", nullptr, &LoadSheet::primer, ""},
    {"bullet_length", "Bullet length (in)", &LoadSheet::bulletLength, nullptr, ""},
    {"boattail_length", "Boattail length (in)", &LoadSheet::boattailLength, nullptr, ""},
    {"boattail_diameter", "Boattail diameter (in)", &LoadSheet::boattailDiameter, nullptr, ""},
    {"bullet_diameter", "Bullet diameter (in)", &LoadSheet::bulletDiameter, nullptr, ""},
    {"bullet_weight", "Bullet weight (grains)", &LoadSheet::bulletWeight, nullptr, ""},
    {"overall_length", "Overall length (in)", &LoadSheet::overallLength, nullptr, ""},
    {"overall_length_printed", "Overall length, printed report (in)", &LoadSheet::overallLength, nullptr, "#.###"},
    {"barrel_length", "Barrel length (in)", &LoadSheet::barrelLength, nullptr, ""},
    {"saami_pressure", "SAAMI pressure (CUP)", &LoadSheet::saamiPressure, nullptr, ""},
    {"seating_depth", "Seating depth (in)", &LoadSheet::seatingDepth, nullptr, ".##"},
    {"seating_depth_printed", "Seating depth, printed report (in)", &LoadSheet::seatingDepth, nullptr, ""},
    {"seated_bullet_volume", "Seated bullet volume (grains of water)", &LoadSheet::seatedBulletVolume, nullptr, ""},
    {"boattail_relief", "Boattail relief (grains of water)", &LoadSheet::boattailRelief, nullptr, ""},
    {"chamber_capacity", "Chamber capacity (grains of water)", &LoadSheet::chamberCapacity, nullptr, "##.##"},
    {"bullet_travel", "Bullet travel (in)", &LoadSheet::bulletTravel, nullptr, "##.##"},
    {"powder_chamber_volume", "Volume powder chamber (cu in)", &LoadSheet::powderChamberVolume, nullptr, ".###"},
    {"bore_volume", "Volume of bore (cu in)", &LoadSheet::boreVolume, nullptr, "#.##"},
    {"bore_volume_printed", "Volume of bore, printed report (cu in)", &LoadSheet::boreVolume, nullptr, "#.###"},
    {"expansion_ratio", "Expansion ratio", &LoadSheet::expansionRatio, nullptr, "##.##"},
    {"expansion_ratio_printed", "Expansion ratio, printed report", &LoadSheet::expansionRatio, nullptr, "#.###"},
    {"charge_weight", "Charge weight (grains)", &LoadSheet::chargeWeight, nullptr, "##.#"},
    {"charge_weight_printed", "Charge weight, printed report (grains)", &LoadSheet::chargeWeight, nullptr, "##.##"},
    {"loading_density", "Loading density", &LoadSheet::loadingDensity, nullptr, ".###"},
    {"mass_ratio", "Mass ratio", &LoadSheet::massRatio, nullptr, ".##"},
    {"mass_ratio_printed", "Mass ratio, printed report", &LoadSheet::massRatio, nullptr, ".###"},
    {"sectional_density", "Sectional density (lb/sq in)", &LoadSheet::sectionalDensity, nullptr, ".###"},
    {"powder_index", "Powder selection index", &LoadSheet::powderIndex, nullptr, "###.#"},
    {"powder_advice", "Powder indicated", nullptr, &LoadSheet::powderAdvice, ""},
    {"pressure_factor", "Pressure factor", &LoadSheet::pressureFactor, nullptr, ""},
    {"chamber_pressure", "Chamber pressure (CUP)", &LoadSheet::chamberPressure, nullptr, "#####.#"},
    {"velocity", "Velocity (ft/s)", &LoadSheet::velocity, nullptr, "####.#"},
    {"muzzle_energy", "Muzzle energy (ft-lb)", &LoadSheet::muzzleEnergy, nullptr, "####.#"},
};

}  // namespace

std::vector<Field> loadFigures(const LoadSheet& sheet) {
  std::vector<Field> fields;
  for (const FigureRow& row : kFigureRows) {
    Field field{std::string(row.key), std::string(row.label), "", std::nullopt};
    if (row.text) {
      field.text = sheet.*row.text;
    } else {
      const float value = sheet.*row.number;
      field.text = trimmedText(row.picture.empty() ? bareNumberText(value) : pictureText(row.picture, value));
      field.number = value;
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace karvello
