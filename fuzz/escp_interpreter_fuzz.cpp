// The ESC/P interpreter on any byte stream, page length and cutting into pieces: every
// glyph run lies on its page, inside the 80 columns, with a width of 1 or 2; the pages
// are the same whatever the pieces; and memory stays bounded whatever the stream: no
// more than an ESC command's start is held back between pieces, and no page holds more
// than four glyphs a cell.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "print/escp_interpreter.h"

namespace {

using namespace karvello;
using Pages = std::vector<std::vector<GlyphRun>>;

Pages readInPieces(std::string_view stream, int linesPerPage, std::size_t pieceSize) {
  Pages pages;
  EscpInterpreter reader(linesPerPage, [&pages](const PrintedPage& page) { pages.push_back(page.glyphRuns()); });
  for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
    reader.read(stream.substr(at, pieceSize));
    if (reader.heldBytes() > EscpInterpreter::kMostHeldBytes) std::abort();
  }
  reader.finish();
  return pages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int linesPerPage = static_cast<int>(data[0] % 100) - 2;  // the reader takes at least 1
  const std::size_t pieceSize = 1 + data[1] % 64;
  const std::string_view stream(reinterpret_cast<const char*>(data + 2), size - 2);
  const Pages pages = readInPieces(stream, linesPerPage, stream.size() + 1);
  if (pages.empty() || readInPieces(stream, linesPerPage, pieceSize) != pages) std::abort();
  const int lines = linesPerPage < 1 ? 1 : linesPerPage;
  for (const std::vector<GlyphRun>& page : pages) {
    std::size_t glyphs = 0;
    for (const GlyphRun& run : page) {
      if (run.text.empty() || run.row < 1 || run.row > lines || run.column < 1) std::abort();
      if (run.widthFactor != 1 && run.widthFactor != 2) std::abort();
      if (run.column + static_cast<int>(run.text.size()) * run.widthFactor - 1 > kPrinterColumns) std::abort();
      glyphs += run.text.size();
    }
    if (glyphs > static_cast<std::size_t>(lines) * kPrinterColumns * PrintedPage::kMostStrikesPerCell) std::abort();
  }
  return 0;
}
