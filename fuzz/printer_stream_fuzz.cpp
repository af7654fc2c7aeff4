// The ESC/P interpreter on any byte stream and page length: at least one page, and
// every glyph run lies on its page, inside the 80 columns, with a width of 1 or 2.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "print/printer_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvello;
  if (size == 0) return 0;
  const int linesPerPage = static_cast<int>(data[0] % 100) - 2;  // the reader takes at least 1
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto pages = interpretPrinterStream(stream, linesPerPage);
  if (pages.empty()) std::abort();
  const int lines = linesPerPage < 1 ? 1 : linesPerPage;
  for (const PrintedPage& page : pages)
    for (const GlyphRun& run : page.runs) {
      if (run.text.empty() || run.row < 1 || run.row > lines || run.column < 1) std::abort();
      if (run.widthFactor != 1 && run.widthFactor != 2) std::abort();
      if (run.column + static_cast<int>(run.text.size()) * run.widthFactor - 1 > kPrinterColumns) std::abort();
    }
  return 0;
}
