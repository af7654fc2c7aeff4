// karvello-print: reads a printer stream, lays it on pages and writes them as PDF or
// PNG. Bad use ends with one line on standard error and exit status 2; a rendering
// failure with status 1.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "print/command_line.h"
#include "print/page_renderer.h"
#include "print/print_font.h"
#include "print/printer_stream.h"
#include "print/tool_files.h"

namespace karvello {
namespace {

constexpr int kBadUse = 2;
constexpr int kRenderingFailed = 1;

void warnAboutMissingGlyphs(const PrintFont& font) {
  if (font.missingCodes().empty()) return;
  std::cerr << "karvello-print: warning: the font " << font.family() << " has no glyph for "
            << font.missingCodes().size() << " code page 437 characters\n";
}

void print(const PrintOptions& options) {
  const std::string stream = readInput(options.input);
  const std::vector<PrintedPage> pages =
      interpretPrinterStream(stream, options.paper.linesPerPage);
  const PrintFont font(options.font);
  warnAboutMissingGlyphs(font);
  switch (options.outputKind) {
    case OutputKind::PdfToStandardOutput:
      writePdf(pages, options.paper, font, stdout);
      if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw UsageError(std::string("cannot write standard output: ") + std::strerror(errno));
      break;
    case OutputKind::PdfFile: {
      OutputFile file = openOutput(options.output);
      writePdf(pages, options.paper, font, file.get());
      closeOutput(std::move(file), options.output);
      break;
    }
    case OutputKind::PngPages:
      for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string path = pngPagePath(options.output, static_cast<int>(page) + 1);
        OutputFile file = openOutput(path);
        writePng(pages[page], options.paper, font, file.get());
        closeOutput(std::move(file), path);
      }
      break;
  }
}

int run(const std::vector<std::string>& arguments) {
  try {
    const PrintOptions options = parseCommandLine(arguments);
    switch (options.action) {
      case PrintOptions::Action::ShowHelp: std::cout << helpText(); return 0;
      case PrintOptions::Action::ShowVersion: std::cout << "karvello-print " KARVELLO_VERSION "\n"; return 0;
      case PrintOptions::Action::Print: print(options); return 0;
    }
  } catch (const UsageError& error) {
    std::cerr << "karvello-print: " << error.what() << "\n";
    return kBadUse;
  } catch (const std::exception& error) {
    std::cerr << "karvello-print: " << error.what() << "\n";
    return kRenderingFailed;
  }
  return 0;
}

}  // namespace
}  // namespace karvello

int main(int argc, char** argv) {
  return karvello::run(std::vector<std::string>(argv + 1, argv + argc));
}
