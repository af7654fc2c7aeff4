// The estimate subcommand: its options, the calculation, the record.
#include "estimate_command.h"

#include "load_calculation.h"
#include "load_figures.h"
#include "load_options.h"
#include "output_format.h"

namespace karvello {

int runEstimate(const std::vector<std::string>& words, std::ostream& out, std::ostream&) {
  OptionReader reader(words);
  LoadOptions load;
  OutputFormat format = OutputFormat::Text;
  while (reader.next()) {
    if (load.take(reader)) continue;
    if (reader.word() == "--format") {
      format = parseOutputFormat(reader.text());
      continue;
    }
    reader.refuseUnknown();
  }
  LoadSheet sheet = calculatedLoad(load.entries());
  if (load.charge()) sheet = recalculatedLoad(sheet, *load.charge());
  writeRecord(out, loadFigures(sheet), format);
  return 0;
}

std::string estimateHelp() {
  return "Usage: karvello estimate [--cartridge NAME] ENTRIES... [--charge GRAINS] [--format FORMAT]\n"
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
         "\n"
         "Exit status: 0 done, 1 the estimate cannot compute a figure (a zero divisor, a root\n"
         "of a negative number, an overflow), 2 bad use.\n"
         "Example: karvello estimate --cartridge '308 Winchester' --bullet-length 1.2 \\\n"
         "           --boattail-length .17 --boattail-diameter .21 --bullet-diameter .308 \\\n"
         "           --bullet-weight 165 --barrel-length 24 --case-length 2.015 --format json\n";
}

}  // namespace karvello
