// The estimate subcommand: its options, the calculation, the record, and with --save
// its entry in the load book.
#include "estimate_command.h"

#include <optional>

#include "book/load_book.h"
#include "book_command.h"
#include "estimate/report_clock.h"
#include "load_calculation.h"
#include "load_figures.h"
#include "load_options.h"
#include "output_format.h"
#include "usage_error.h"

namespace karvello {

int runEstimate(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  OptionReader reader(words);
  LoadOptions load;
  OutputFormat format = OutputFormat::Text;
  bool save = false;
  std::optional<std::string> bookFile;
  while (reader.next()) {
    if (load.take(reader)) continue;
    if (reader.word() == "--format") {
      format = parseOutputFormat(reader.text());
    } else if (reader.word() == "--save") {
      save = true;
    } else if (reader.word() == "--book") {
      bookFile = reader.text();
      if (bookFile->empty()) throw UsageError("option --book needs a file");
    } else {
      reader.refuseUnknown();
    }
  }
  if (bookFile && !save) throw UsageError("option --book names the book --save records in; --save is missing");
  LoadSheet sheet = calculatedLoad(load.entries());
  if (load.charge()) sheet = recalculatedLoad(sheet, *load.charge());
  std::vector<Field> fields = loadFigures(sheet);
  std::optional<std::int64_t> recorded;
  if (save) {
    // Dated like a report printed now; the book marks it as never printed.
    const ClockReading now = systemClockReading();
    const BookLoad saved{0, sheet, reportDateText(now), reportTimeText(now), Printout::None, "", "", {}};
    try {
      recorded = LoadBook(chosenBookLocation(bookFile), LoadBook::Access::Record).record(saved);
      fields.insert(fields.begin(),
                    Field{"book_id", "Load book ID", std::to_string(*recorded), static_cast<double>(*recorded)});
    } catch (const BookError& error) {
      return reportBookError(error, "karvello estimate --save", err);
    }
  }
  writeRecord(out, fields, format);
  // The load is in the book whatever becomes of the output; saying which one keeps a
  // retry from recording it twice.
  if (recorded && !out.flush()) {
    err << "karvello estimate --save: cannot write the output; the load is recorded as book ID " << *recorded << "\n";
    return 1;
  }
  return 0;
}

std::string estimateHelp() {
  return "Usage: karvello estimate [--cartridge NAME] ENTRIES... [--charge GRAINS] [--format FORMAT]\n"
         "                         [--save [--book FILE]]\n"
         "Estimates one load as the entry form and the report screen do, and writes every\n"
         "figure of the report screen and the printed report, in the same number text.\n"
         "Where the two show a figure differently, the printed report's is the *_printed one.\n"
         "\n" +
         loadOptionsHelp(true) +
         "\n"
         "Output:\n"
         "  --format FORMAT            text (aligned 'label: value' lines, the default), csv or\n"
         "                             tsv (a header row and one row), json (one object: raw\n"
         "                             numbers as \"key\", display texts as \"key_text\")\n"
         "  --save                     record the load in the load book too ('karvello book');\n"
         "                             the record then starts with its book_id\n"
         "  --book FILE                the book --save records in (default: KARVELLO_BOOK, else\n"
         "                             the standard one, see 'karvello book --help')\n"
         "\n"
         "Exit status: 0 done, 1 the estimate cannot compute a figure (a zero divisor, a root\n"
         "of a negative number, an overflow), 2 bad use.\n"
         "Example: karvello estimate --cartridge '308 Winchester' --bullet-length 1.2 \\\n"
         "           --boattail-length .17 --boattail-diameter .21 --bullet-diameter .308 \\\n"
         "           --bullet-weight 165 --barrel-length 24 --case-length 2.015 --format json\n";
}

}  // namespace karvello
