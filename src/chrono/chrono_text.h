// What every layout reader works on: a chronograph file's text as numbered lines, the
// cells of a line (libcsv: quotes, the layout's separator, blanks trimmed), and the
// cells read as shot numbers, units and velocities, each refusal naming its line.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shot_series.h"

namespace karvello {

struct TextLine {
  std::size_t number;  // from 1, as an editor counts
  std::string text;    // without its line end
};

// A file's text: its name for the messages and its lines that hold more than blanks.
struct ChronoText {
  std::string file;
  std::vector<TextLine> lines;
};

// `text` (NUL bytes already dropped or refused) cut at LF, CR LF or CR.
ChronoText chronoText(std::string file, std::string_view text);

// The cells of one line, each without the blanks around it; nothing when the line is
// not CSV (a quote left open). A cell cannot span lines: no chronograph writes one.
std::optional<std::vector<std::string>> splitCells(std::string_view line, char separator);

// As splitCells, refusing a line that is not CSV.
std::vector<std::string> cellsOf(const ChronoText& text, const TextLine& line, char separator);

// Cell `index` of a line where a landmark may stand; empty where the line has none.
std::string landmarkCell(const TextLine& line, char separator, std::size_t index);

// Whether the first cell of some line is one of `landmarks`: how a layout knows its files.
bool hasLandmark(const ChronoText& text, char separator, std::initializer_list<std::string_view> landmarks);

// The text without the blanks and tabs around it.
std::string trimmed(std::string_view text);

// The text with its ASCII capitals in lower case, as headings and units are compared.
std::string lowered(std::string_view text);

// A cell as a whole number ("3"), as shot numbers and series numbers are written.
std::optional<long> wholeNumber(std::string_view cell);

// "ft/s", "fps" or "m/s" in any case.
std::optional<VelocityUnit> velocityUnit(std::string_view cell);

// A shot's velocity in ft/s: the cell must be a number as a whole, with a decimal point
// or, where `decimalComma`, a comma in its stead, and a muzzle velocity once converted
// (above 0, at most 20000 ft/s).
double velocityOf(const ChronoText& text, const TextLine& line, std::string_view cell, VelocityUnit unit,
                  bool decimalComma = false);

// Refuses a shot row of fewer than `count` cells, as a line cut short.
void requireShotCells(const ChronoText& text, const TextLine& line, const std::vector<std::string>& cells,
                      std::size_t count);

// A refusal naming the file and the line.
[[noreturn]] void refuseLine(const ChronoText& text, const TextLine& line, const std::string& what);
[[noreturn]] void refuseFile(const ChronoText& text, const std::string& what);

// A name or date from the file, which writes UTF-8 (or ASCII), as a CP437 text; a
// character the PC cannot show becomes "?".
std::string fileText(std::string_view text);

}  // namespace karvello
