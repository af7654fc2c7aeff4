// The ESC/P interpreter alone, without drawing: reads a printer stream in the pieces
// karvello-print reads, lays out every page and takes its glyph runs, as the renderer
// would, then prints the bytes, pages and seconds of CPU time as one line:
//   bytes=N pages=N cpu_seconds=S
// Usage: escp_interpreter_bench FILE [LINES_PER_PAGE]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "print/escp_interpreter.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: escp_interpreter_bench FILE [LINES_PER_PAGE]\n");
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror(argv[1]);
    return 2;
  }
  const int linesPerPage = argc > 2 ? std::atoi(argv[2]) : 66;
  std::size_t pages = 0, glyphs = 0, bytes = 0;
  karvello::EscpInterpreter reader(linesPerPage, [&](const karvello::PrintedPage& page) {
    ++pages;
    for (const karvello::GlyphRun& run : page.glyphRuns()) glyphs += run.text.size();
  });
  std::vector<char> piece(std::size_t{1} << 16);
  const std::clock_t start = std::clock();
  for (ssize_t got; (got = ::read(fd, piece.data(), piece.size())) > 0;) {
    reader.read({piece.data(), static_cast<std::size_t>(got)});
    bytes += static_cast<std::size_t>(got);
  }
  reader.finish();
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  std::printf("bytes=%zu pages=%zu glyphs=%zu cpu_seconds=%.4f\n", bytes, pages, glyphs, seconds);
  return 0;
}
