// The card's layout: every column right-aligned in a fixed width so that a card of any
// length keeps within 80 columns, one line a row, the marks as one letter with their key.
#include "dope_card.h"

#include <algorithm>
#include <cstddef>

namespace karvello {
namespace {

const std::string kDoubleStrikeOn = "\x1bG";
const std::string kDoubleStrikeOff = "\x1bH";
const std::string kLineEnd = "\r\n";

// The widths of the row fields, in trajectoryFields' order, up to the Mach number.
constexpr std::size_t kWidths[] = {6, 9, 7, 8, 6, 7, 8, 6, 7, 7, 6};

std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

std::string headingLine(const std::vector<std::string>& words) {
  std::string line;
  for (std::size_t i = 0; i < words.size(); ++i) line += rightAligned(words[i], kWidths[i]);
  return line + kLineEnd;
}

}  // namespace

std::string dopeCard(const TrajectorySetup& setup, const std::vector<RangeRow>& ranges,
                     const std::vector<TrajectoryRow>& rows) {
  std::string card = kDoubleStrikeOn + "KARVELLO DOPE CARD" + kDoubleStrikeOff + kLineEnd + kLineEnd;
  for (const auto& [label, text] : setupLines(setup)) {
    std::string line = label + ":";
    line.resize(11, ' ');
    card += (line + text).substr(0, 80) + kLineEnd;
  }
  card += kLineEnd;
  card += headingLine({"Range", "Velocity", "Energy", "Drop", "Up", "Up", "Drift", "Drift", "Drift", "Time", "Mach"});
  card += headingLine({"yd", "ft/s", "ft-lb", "in", "MOA", "mrad", "in", "MOA", "mrad", "s", ""});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<Field> fields = trajectoryFields(ranges[i], rows[i], setup.velocityKind);
    std::string line;
    for (std::size_t column = 0; column < std::size(kWidths); ++column)
      line += rightAligned(fields[column].text, kWidths[column]);
    const std::string mark = fields[std::size(kWidths)].text;
    card += line + (mark.empty() ? "" : mark == "subsonic" ? " S" : " T") + kLineEnd;
  }
  card += kLineEnd + "T transonic (below Mach 1.2), S subsonic. Drop: + above the line of sight;" + kLineEnd +
          "Up: the come-up to dial. Drift: + to the right. Point mass: no spin drift," + kLineEnd +
          "Coriolis or aerodynamic jump." + kLineEnd + "\f";
  return card;
}

}  // namespace karvello
