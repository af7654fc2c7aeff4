// The ESC/P interpreter: the bytes Karvello (or any Epson-style program) sent to its
// printer in, the printed pages out, as runs of positioned glyphs with their print
// attributes. It draws nothing; the page renderer turns the pages into PDF or PNG.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karvello {

// Karvello's printer: 80 columns at 10 characters per inch, 6 lines per inch.
inline constexpr int kPrinterColumns = 80;

// Glyphs printed side by side on one line with the same attributes.
struct GlyphRun {
  int row = 1;            // line on the page, from 1
  int column = 1;         // 10-cpi column of the first glyph, from 1
  int widthFactor = 1;    // 2 for double width (SO): each glyph covers two columns
  bool doubleStrike = false;
  std::string text;       // CP437 codes, one glyph a byte

  bool operator==(const GlyphRun&) const = default;
};

struct PrintedPage {
  std::vector<GlyphRun> runs;  // in the order they were printed; runs may overlap
};

// Reads a whole printer stream onto pages of `linesPerPage` lines. How each control
// code is taken:
// - codes 32 to 126 and 128 to 255 print a CP437 glyph at the print position and move
//   it right by one column, two while double width is on; a glyph that would pass
//   column 80 first ends the line, as a printer with a full line buffer does;
// - CR returns to column 1; LF and VT go to column 1 of the next line; FF to line 1,
//   column 1 of the next page; a line feed from the last line of a page starts the
//   next page, so the 67th line of a 66-line page is line 1 of page 2;
// - BS moves back one glyph (not past column 1); HT moves to the next tab stop, every
//   8 columns (the printer's default stops);
// - SO and ESC SO turn double width on for the rest of the line; CR, LF, VT, FF and
//   DC4 turn it off (older Epsons end it at the carriage return, ESC/P 2 ones at the
//   line feed; Karvello's line end is both);
// - ESC G and ESC H turn double-strike on and off; ESC @ turns both modes off;
// - every other ESC command is skipped by its length (escp_commands.h), an unknown
//   one by its command byte; other control codes and DEL are ignored.
// Pages are kept up to the last one that holds a glyph; a stream without any glyph
// gives one blank page.
std::vector<PrintedPage> interpretPrinterStream(std::string_view stream, int linesPerPage);

}  // namespace karvello
