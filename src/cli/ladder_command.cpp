// The ladder subcommand: options, the rows and their columns, and the text form's bar.
#include "ladder_command.h"

#include <algorithm>
#include <string_view>

#include "book/load_book.h"
#include "book_command.h"
#include "charge_ladder.h"
#include "core/number_text.h"
#include "estimate/estimate.h"
#include "estimate/report_clock.h"
#include "load_calculation.h"
#include "load_figures.h"
#include "load_options.h"
#include "load_warnings.h"
#include "output_batch.h"
#include "output_format.h"
#include "unit_fields.h"
#include "pressure_bar.h"
#include "trued_estimate.h"
#include "core/usage_error.h"

namespace karvello {
namespace {

// A column of the ladder: a field of loadFigures under the ladder's own key, in the
// printed report's form where it is finer than the screen's (the charge 39.29, not
// 39.3). Only these are computed for a rung.
struct LadderColumn {
  std::string_view key;
  std::string_view heading;
  const SheetFigure* figure;
  FigureForm form;
};
constexpr LadderColumn kFigureColumns[] = {
    {"charge_weight", "Used gr", &sheetFigure("charge_weight"), FigureForm::Printed},
    {"loading_density", "Density", &sheetFigure("loading_density"), FigureForm::Shown},
    {"mass_ratio", "Mass ratio", &sheetFigure("mass_ratio"), FigureForm::Printed},
    {"powder_index", "Index", &sheetFigure("powder_index"), FigureForm::Shown},
    {"chamber_pressure", "Pressure CUP", &sheetFigure("chamber_pressure"), FigureForm::Shown},
    {"velocity", "Velocity ft/s", &sheetFigure("velocity"), FigureForm::Shown},
    {"muzzle_energy", "Energy ft-lb", &sheetFigure("muzzle_energy"), FigureForm::Shown},
    {"powder_advice", "Powder indicated", &sheetFigure("powder_advice"), FigureForm::Shown},
};

struct LadderRow {
  std::size_t index;
  const Rung& rung;
  LoadSheet load;
};

// The ladder's rungs, each load estimated from the same whole estimate as an
// adjustment from the report is. They are estimated again for each pass over them
// rather than kept, so a ladder of any length takes the memory of one rung.
class LadderRungs {
 public:
  // With a trueing, each rung's velocity and energy are trued by it.
  LadderRungs(const LoadSheet& base, const std::vector<Rung>& rungs, std::optional<VelocityTrueing> trueing = std::nullopt)
      : base_(base), rungs_(rungs), trueing_(std::move(trueing)) {}

  template <typename Each>
  void forEach(Each each) const {
    for (std::size_t index = 0; index < rungs_.size(); ++index) each(row(index));
  }

  // A ladder has a rung at least (parseChargeLadder).
  LadderRow first() const { return row(0); }

 private:
  LadderRow row(std::size_t index) const {
    const Rung& rung = rungs_[index];
    try {
      LoadSheet load = recalculatedLoad(base_, rung.charge);
      if (trueing_) load = truedLoad(load, *trueing_);
      return {index, rung, std::move(load)};
    } catch (const EstimateFailure& failure) {
      throw EstimateFailure("at " + rung.text + " grains, " + failure.what());
    }
  }

  const LoadSheet& base_;
  const std::vector<Rung>& rungs_;
  std::optional<VelocityTrueing> trueing_;
};

// The text form's mark: what a rung's load is past.
std::string markText(const LoadSheet& load) {
  std::string mark = overSaamiPressure(load) ? "over" : "";
  if (compressedCharge(load)) mark += mark.empty() ? "compressed" : ", compressed";
  return mark;
}

// The ladder's columns of one load, in the order of kFigureColumns.
std::vector<Field> figureFields(const LoadSheet& load) {
  std::vector<Field> fields;
  fields.reserve(std::size(kFigureColumns));
  for (const LadderColumn& column : kFigureColumns) {
    Field field = loadFigure(load, *column.figure, column.form);
    field.key = column.key;
    field.label = column.heading;
    fields.push_back(std::move(field));
  }
  return fields;
}

// The machine columns: the rung, the figures, the SAAMI pressure and the mark.
std::vector<Field> dataFields(const LadderRow& row) {
  std::vector<Field> fields;
  fields.reserve(std::size(kFigureColumns) + 4);
  fields.push_back({"charge", "Charge gr", row.rung.text, row.rung.charge, std::nullopt, false, "gr"});
  for (Field& field : figureFields(row.load)) fields.push_back(std::move(field));
  fields.push_back({"saami_pressure", "SAAMI", trimmedText(bareNumberText(row.load.saamiPressure)),
                    row.load.saamiPressure});
  fields.push_back({"over_saami", "Over", overSaamiPressure(row.load) ? "yes" : "no", std::nullopt});
  fields.push_back({"compressed", "Compressed", compressedCharge(row.load) ? "yes" : "no", std::nullopt});
  return fields;
}

// The text form's bar: against the SAAMI pressure entered, else against the ladder's
// highest pressure. Its scale and heading need the whole ladder before its first row.
struct BarScale {
  float saami;
  float highest;
};

BarScale barScaleOf(const LadderRungs& rungs) {
  std::optional<float> saami;
  float highest = 0;
  rungs.forEach([&](const LadderRow& row) {
    if (!saami) saami = row.load.saamiPressure;
    highest = std::max(highest, row.load.chamberPressure.value_or(0));
  });
  return {*saami, highest};
}

// The text form: the figures, then the bar and the mark, the powder advice last
// since it is the one long text.
void writeText(std::ostream& out, const LadderRungs& rungs, BarScale bar, BarGlyphs glyphs, UnitSystem units) {
  const bool againstSaami = bar.saami > 0;
  const float scale = againstSaami ? bar.saami : bar.highest;
  std::vector<std::string> header = {"Charge gr"};
  for (const LadderColumn& column : kFigureColumns)
    if (column.key != "powder_advice") header.emplace_back(column.heading);
  header.push_back(againstSaami ? "vs SAAMI " + trimmedText(bareNumberText(bar.saami))
                                : "vs highest");
  header.push_back("Mark");
  header.push_back("Powder indicated");
  const TableSource table = [&](const TableRow& each) {
    rungs.forEach([&](const LadderRow& row) {
      std::vector<Field> fields = {
          inUnits({"charge", "", row.rung.text, row.rung.charge, std::nullopt, false, "gr"}, units)};
      for (Field& field : figureFields(row.load)) {
        field = inUnits(std::move(field), units);
        if (field.notEstimated) field.text = kPressureNotEstimated;
        if (field.number) fields.push_back(std::move(field));
      }
      const std::optional<float>& pressure = row.load.chamberPressure;
      fields.push_back({"bar", "", pressure ? pressureBar(*pressure, scale, againstSaami, glyphs) : "", std::nullopt});
      fields.push_back({"mark", "", markText(row.load), std::nullopt});
      fields.push_back({"powder_advice", "", row.load.powderAdvice, std::nullopt});
      each(fields);
    });
  };
  writeTable(out, labelsIn(header, units), table, OutputFormat::Text);
}

struct SavedLadder {
  std::int64_t ladder;
  std::vector<std::int64_t> loads;  // the rungs' load IDs, in order
  std::string book;
};

// Every rung dated like a report printed now and marked never printed, as
// 'estimate --save' records a load.
SavedLadder saveLadder(const LadderRungs& rungs, const std::optional<std::string>& bookFile) {
  const ClockReading now = systemClockReading();
  std::vector<BookLoad> loads;
  rungs.forEach([&](const LadderRow& row) {
    loads.push_back({0, row.load, reportDateText(now), reportTimeText(now), Printout::None, "", "", {}});
  });
  LoadBook book(chosenBookLocation(bookFile), LoadBook::Access::Record);
  SavedLadder saved{book.recordLadder(loads), {}, book.path()};
  for (const BookLoad& load : book.ladderRungs(saved.ladder)) saved.loads.push_back(load.id);
  return saved;
}

}  // namespace

int runLadder(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  OptionReader reader(words);
  LoadOptions load(LoadOptions::Charge::Refused);
  OutputFormat format = OutputFormat::Text;
  std::optional<std::vector<Rung>> rungs;
  bool quiet = false;
  bool save = false;
  bool trued = false;
  std::optional<std::string> bookFile;
  while (reader.next()) {
    if (load.take(reader)) continue;
    if (reader.is("--trued")) {
      trued = true;
    } else if (reader.is("--save")) {
      save = true;
    } else if (reader.is("--book")) {
      bookFile = reader.text();
      if (bookFile->empty()) throw UsageError("option --book needs a file");
    } else if (reader.is("--format")) {
      format = parseOutputFormat(reader.text());
    } else if (reader.is("--charges")) {
      rungs = parseChargeLadder(reader.text());
    } else if (reader.is("--quiet")) {
      quiet = true;
    } else if (reader.is("--charge")) {
      throw UsageError("option --charge: a ladder takes --charges FROM:TO:STEP or a list");
    } else {
      reader.refuseUnknown();
    }
  }
  const LoadSheet entries = load.entries();
  if (!rungs) throw UsageError("missing --charges");
  if (bookFile && !save && !trued)
    throw UsageError("option --book names the book --save records in or --trued reads; both are missing");
  // Every rung starts from the same whole estimate, as an adjustment from the report does.
  const LoadSheet base = calculatedLoad(entries);
  for (const Rung& rung : *rungs) refuseImpossibleCharge("--charges", rung.text, rung.charge, base);
  // Every rung is estimated before anything is written: a charge the estimate cannot
  // take fails the ladder with nothing on standard output. The same pass measures the
  // text form's bar; trueing changes velocity and energy only, so the plain rungs give
  // the scale of the trued ones.
  const LadderRungs ladder(base, *rungs);
  const BarScale bar = barScaleOf(ladder);
  if (!quiet) {
    OutputBatch warnings(err);
    if (!base.chamberPressure) warnings << "karvello ladder: chamber pressure " << pressureNotEstimatedReason(base) << "\n";
    ladder.forEach([&](const LadderRow& row) {
      const std::string warning = loadWarning(row.load, row.rung.text);
      if (warning.empty()) return;
      warnings << "karvello ladder: at " << row.rung.text << " gr, " << warning << "\n";
      warnings.endLine();
    });
  }
  std::optional<SavedLadder> saved;
  if (save) {
    try {
      saved = saveLadder(ladder, bookFile);
    } catch (const BookError& error) {
      return reportBookError(error, "karvello ladder --save", err);
    }
  }
  // Each rung trued by the one factor of its cartridge and barrel; the saved rungs keep
  // the plain estimate, as the book keeps every load.
  std::optional<VelocityTrueing> trueing;
  if (trued) {
    try {
      trueing = bookTrueing(bookFile, base);
      err << "karvello ladder: " << trueingLine(*trueing, base) << "\n";
    } catch (const BookError& error) {
      return reportBookError(error, "karvello ladder --trued", err);
    }
  }
  const LadderRungs shown(base, *rungs, trueing);
  if (format == OutputFormat::Text) {
    writeText(out, shown, bar, barGlyphsOfLocale(), reader.units());
    if (saved)
      out << "Ladder " << saved->ladder << " in the load book " << saved->book << ": loads " << saved->loads.front()
          << " to " << saved->loads.back() << "\n";
  } else {
    const auto fieldsOf = [&](const LadderRow& row) {
      std::vector<Field> fields = inUnits(dataFields(row), reader.units(), format);
      if (saved) {
        const std::int64_t id = saved->loads[row.index];
        fields.insert(fields.begin(), {{"ladder_id", "Ladder", std::to_string(saved->ladder), static_cast<double>(saved->ladder)},
                                       {"book_id", "Load book ID", std::to_string(id), static_cast<double>(id)}});
      }
      return fields;
    };
    // The headings are the labels of a row, which no figure changes.
    std::vector<std::string> header;
    for (const Field& field : fieldsOf(shown.first())) header.push_back(field.label);
    writeTable(out, header, [&](const TableRow& each) { shown.forEach([&](const LadderRow& row) { each(fieldsOf(row)); }); },
               format);
  }
  return 0;
}

std::string ladderHelp() {
  return "Usage: karvello ladder [--cartridge NAME] ENTRIES... --charges FROM:TO:STEP|LIST [--format FORMAT]\n"
         "                       [--quiet] [--save] [--trued] [--book FILE]\n"
         "Estimates the load once, then reruns it from each charge of the ladder exactly as the\n"
         "report's Adjust key does, and writes one row a charge: the charge, the charge used\n"
         "(0.8 of the powder space when the powder selection index is above 145), loading density,\n"
         "mass ratio, powder selection index, chamber pressure, velocity, muzzle energy and the\n"
         "powder indicated. A rung over the entered SAAMI pressure is marked \"over\" (over_saami),\n"
         "one with a loading density above 1.00 \"compressed\" (compressed), and each such rung,\n"
         "and each whose charge was replaced, gives one warning line on standard error. The\n"
         "chamber pressure is not estimated (an empty CSV cell, JSON null) when the expansion\n"
         "ratio is 5 or less, or above 13. Each charge must be above 0 and give a loading\n"
         "density of at most 1.5 (exit 2).\n"
         "\n" +
         loadOptionsHelp(false) +
         "\n"
         "Ladder and output:\n"
         "  --charges FROM:TO:STEP     charges from FROM to TO (not above it) by STEP grains, such\n"
         "                             as 40:46:0.5; or a list such as 40,41.5,43; at most 10000;\n"
         "                             grains whatever --units says\n"
         "  --format FORMAT            text (a table with a bar of pressure against the SAAMI\n"
         "                             pressure, or with none entered against the highest; the\n"
         "                             default), csv, tsv or json (an array of rows)\n"
         "  --quiet                    no warning lines on standard error\n"
         "  --save                     record every rung in the load book as a load of one\n"
         "                             ladder; the text form ends with the ladder's ID, CSV,\n"
         "                             TSV and JSON rows start with ladder_id and book_id\n"
         "                             ('karvello book ladder ID')\n"
         "  --trued                    velocity and energy trued by the load book, as in\n"
         "                             'karvello estimate --trued'\n"
         "  --book FILE                the book --save records in and --trued reads (default: KARVELLO_BOOK, else\n"
         "                             the standard one; see 'karvello book --help')\n"
         "\n" +
         unitsHelp() +
         "Exit status: 0 done, 1 the estimate cannot compute a figure at some charge, 2 bad use.\n"
         "Example: karvello ladder --cartridge '308 Winchester' --bullet-length 1.2 \\\n"
         "           --boattail-length .17 --boattail-diameter .21 --bullet-diameter .308 \\\n"
         "           --bullet-weight 165 --barrel-length 24 --charges 40:46:0.5 --format csv \\\n"
         "           | karvello-plot -o ladder.png\n";
}

}  // namespace karvello
