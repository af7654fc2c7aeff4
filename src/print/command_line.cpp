// Option parsing for karvello-print. Options take their value as the next argument or
// after "=" (--paper a4, --paper=a4); a lone "-" is a file name, standard in or out.
#include "command_line.h"

#include <charconv>

#include "print/print_font.h"
#include "print/tool_arguments.h"

namespace karvello {
namespace {

OutputKind outputKindOf(const std::string& output) {
  if (output == "-") return OutputKind::PdfToStandardOutput;
  return endsWithCaseless(output, ".png") ? OutputKind::PngPages : OutputKind::PdfFile;
}

int pageCountOf(const std::string& text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc{} || end != text.data() + text.size() || count < 1)
    throw UsageError("--max-pages needs a whole number from 1 up, not '" + text + "'");
  return count;
}

}  // namespace

PrintOptions parseCommandLine(const std::vector<std::string>& arguments) {
  PrintOptions options;
  options.paper = *findPaperSize("letter");
  options.font = kDefaultPrintFont;
  bool haveInput = false, haveOutput = false;
  ToolArguments reader(arguments);
  while (reader.next()) {
    const std::string& argument = reader.name();
    if (reader.isHelp()) {
      options.action = PrintOptions::Action::ShowHelp;
      return options;
    }
    if (reader.isVersion()) {
      options.action = PrintOptions::Action::ShowVersion;
      return options;
    }
    if (argument == "-o" || argument == "--output") {
      options.output = reader.value();
      if (options.output.empty()) throw UsageError("the output file name is empty");
      haveOutput = true;
    } else if (argument == "--paper") {
      const std::string name = reader.value();
      const auto paper = findPaperSize(name);
      if (!paper) throw UsageError("unknown paper '" + name + "' (letter or a4)");
      options.paper = *paper;
    } else if (argument == "--font") {
      options.font = reader.value();
    } else if (argument == "--max-pages") {
      options.maxPages = pageCountOf(reader.value());
    } else if (reader.isOption()) {
      throw UsageError("unknown option " + argument + " (see --help)");
    } else if (haveInput) {
      throw UsageError("more than one input file: " + options.input + " and " + argument);
    } else {
      options.input = argument;
      haveInput = true;
    }
  }
  if (!haveInput) throw UsageError("no input file given (see --help)");
  if (!haveOutput) throw UsageError("no output given: -o FILE is needed (see --help)");
  options.outputKind = outputKindOf(options.output);
  return options;
}

std::string helpText() {
  return "Usage: karvello-print INPUT -o OUTPUT [--paper letter|a4] [--font NAME] [--max-pages N]\n"
         "Renders what Karvello sent to its printer (Epson ESC/P bytes) as the pages a\n"
         "dot-matrix printer would print: 80 columns at 10 characters per inch, 6 lines\n"
         "per inch, double-strike (ESC G ... ESC H) heavier, SO lines double width.\n"
         "\n"
         "  INPUT            the printer stream; - reads standard input\n"
         "  -o, --output F   F ending in .png: one PNG a page (150 dpi), numbered\n"
         "                   report.png -> report-1.png, report-2.png, ...;\n"
         "                   - writes PDF to standard output; any other name: PDF\n"
         "  --paper NAME     letter (8.5 x 11 in, 66 lines a page; the default)\n"
         "                   or a4 (210 x 297 mm, 70 lines a page)\n"
         "  --font NAME      the fontconfig name of the typeface, default\n"
         "                   \"DejaVu Sans Mono\"; it should be monospaced and cover\n"
         "                   code page 437 (box drawing, accents, Greek)\n"
         "  --max-pages N    refuse a stream of more than N pages (default 1000):\n"
         "                   stop with status 1 and leave OUTPUT as it was; a stream\n"
         "                   longer than N x 256 KiB is refused the same way\n"
         "  -h, --help       show this help\n"
         "  -V, --version    show the version\n"
         "\n"
         "Examples:\n"
         "  karvello-print karvello.prn -o report.pdf\n"
         "  karvello-print karvello.prn -o - | lp\n"
         "  karvello --printer '|karvello-print - -o last.pdf'\n"
         "\n"
         "OUTPUT is replaced only once every page is written: a run that fails leaves\n"
         "the earlier file as it was. PNG pages beyond the last of a run that succeeds,\n"
         "left by an earlier run, are removed.\n"
         "\n"
         "Exit status: 0 done, 1 rendering failed or more pages than --max-pages,\n"
         "2 bad use (unknown option, missing or unreadable input, unwritable output).\n";
}

std::string pngPagePath(const std::string& output, int pageNumber) {
  return output.substr(0, output.size() - 4) + "-" + std::to_string(pageNumber) +
         output.substr(output.size() - 4);
}

}  // namespace karvello
