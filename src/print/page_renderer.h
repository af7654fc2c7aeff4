// Draws printed pages with cairo the way a 10-cpi, 6-lpi dot-matrix printer lays them
// on paper, and writes them as PDF or PNG. Reading the printer stream is left to
// printer_stream, choosing the typeface to print_font.
#pragma once

#include <cstdio>
#include <vector>

#include "print/paper_size.h"
#include "print/print_font.h"
#include "print/printer_stream.h"

namespace karvello {

// PNG pages are rendered at this resolution (letter: 1275 x 1650 pixels).
inline constexpr double kPngDotsPerInch = 150;

// All pages as one PDF document. Throws std::runtime_error when cairo fails or the
// stream cannot be written.
void writePdf(const std::vector<PrintedPage>& pages, const PaperSize& paper,
              const PrintFont& font, std::FILE* out);

// One page as a PNG image on white. Throws like writePdf.
void writePng(const PrintedPage& page, const PaperSize& paper, const PrintFont& font,
              std::FILE* out);

}  // namespace karvello
