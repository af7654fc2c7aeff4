// The figure table of a load: key, label, the LoadSheet field and its number text (the
// bare form where the screens write the bare form, else the picture they use).
#include "load_figures.h"

#include <limits>
#include <optional>
#include <string_view>

#include "core/number_text.h"
#include "estimate/estimate.h"

namespace karvello {
namespace {

struct FigureRow {
  std::string_view key;
  std::string_view label;
  float LoadSheet::*number;
  const std::string LoadSheet::*text;
  std::string_view picture;  // empty: the bare number form
  // A figure the estimate may leave not estimated, in place of `number`.
  std::optional<float> LoadSheet::*estimated = nullptr;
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
    {"pressure_factor", "Pressure factor", nullptr, nullptr, "", &LoadSheet::pressureFactor},
    {"chamber_pressure", "Chamber pressure (CUP)", nullptr, nullptr, "#####.#", &LoadSheet::chamberPressure},
    {"velocity", "Velocity (ft/s)", &LoadSheet::velocity, nullptr, "####.#"},
    {"muzzle_energy", "Muzzle energy (ft-lb)", &LoadSheet::muzzleEnergy, nullptr, "####.#"},
};

}  // namespace

std::string wholePictureText(std::string_view picture, float value) {
  std::string widened(picture);
  std::string text = pictureText(widened, value);
  // The overflow marker leads; each added position takes one more digit of the whole part.
  while (!text.empty() && text.front() == '%') text = pictureText(widened.insert(0, "#"), value);
  return trimmedText(text);
}

std::vector<Field> loadFigures(const LoadSheet& sheet) {
  std::vector<Field> fields;
  for (const FigureRow& row : kFigureRows) {
    Field field{std::string(row.key), std::string(row.label), "", std::nullopt};
    if (row.text) {
      field.text = sheet.*row.text;
    } else if (row.estimated && !(sheet.*row.estimated)) {
      field.text = pressureNotEstimatedReason(sheet);
      field.number = std::numeric_limits<double>::quiet_NaN();
      field.notEstimated = true;
    } else {
      const float value = row.estimated ? *(sheet.*row.estimated) : sheet.*row.number;
      if (row.picture.empty()) {
        field.text = trimmedText(bareNumberText(value));
      } else {
        field.text = wholePictureText(row.picture, value);
        const std::string screen = trimmedText(pictureText(row.picture, value));
        if (screen != field.text) field.screenText = screen;
      }
      field.number = value;
    }
    fields.push_back(std::move(field));
  }
  const auto yesNo = [](bool mark) { return mark ? "yes" : "no"; };
  fields.push_back({"over_saami", "Over SAAMI pressure", yesNo(overSaamiPressure(sheet)), std::nullopt});
  fields.push_back({"compressed", "Compressed (density above 1.00)", yesNo(compressedCharge(sheet)), std::nullopt});
  return fields;
}

}  // namespace karvello
