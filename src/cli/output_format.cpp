// The writers of the four output forms. Texts are CP437 inside and UTF-8 outside;
// widths are counted in CP437 characters, before the conversion.
#include "output_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/usage_error.h"
#include "kept_cells.h"
#include "utf8_text.h"

namespace karvello {
namespace {

// The UTF-8 of a CP437 text added to `out`: ASCII as it is, the rest through cp437ToUtf8.
void appendUtf8(std::string& out, std::string_view cp437) {
  if (std::all_of(cp437.begin(), cp437.end(), [](unsigned char code) { return code >= 0x20 && code < 0x7F; }))
    out += cp437;
  else
    out += cp437ToUtf8(cp437);
}

void appendPadded(std::string& out, std::string_view text, std::size_t width, bool right) {
  const std::size_t fill = width > text.size() ? width - text.size() : 0;
  if (right) out.append(fill, ' ');
  appendUtf8(out, text);
  if (!right) out.append(fill, ' ');
}

std::string padded(std::string_view text, std::size_t width, bool right) {
  std::string out;
  appendPadded(out, text, width, right);
  return out;
}

// A raw number for JSON: a value held as a single becomes the double of its shortest
// decimal, so it is written 2.015, not 2.0150001049041748. NaN is written null.
double jsonNumber(double value) {
  const float single = static_cast<float>(value);
  if (static_cast<double>(single) != value) return value;
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, single).ptr;
  double shortest = value;
  std::from_chars(digits, end, shortest);
  return shortest;
}

nlohmann::ordered_json jsonObject(const std::vector<Field>& fields) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const Field& field : fields) {
    if (field.notEstimated) {
      object[field.key] = nullptr;
      object[field.key + "_text"] = cp437ToUtf8(field.text);
    } else if (field.number) {
      // Whole numbers (IDs, counts, most entries) are written without a fraction.
      const double number = jsonNumber(*field.number);
      if (std::trunc(number) == number && std::fabs(number) < 9.0e15)
        object[field.key] = static_cast<long long>(number);
      else
        object[field.key] = number;
      object[field.key + "_text"] = cp437ToUtf8(field.screenText.value_or(field.text));
    } else {
      object[field.key] = cp437ToUtf8(field.text);
    }
  }
  return object;
}

// RFC 4180: a field with a comma or a quote is quoted, quotes doubled. No text can
// hold a line break or a tab: CP437 codes 9, 10 and 13 are the PC's pictures.
void appendCsvField(std::string& line, std::string_view cp437) {
  if (cp437.find_first_of(",\"") == std::string_view::npos) return appendUtf8(line, cp437);
  line += '"';
  for (const char c : cp437ToUtf8(cp437)) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

// A row goes out in one write: the stream's own per-call cost is paid once a row.
template <typename Cells, typename TextOf>
void writeDelimitedRow(std::ostream& out, const Cells& cells, OutputFormat format, TextOf textOf) {
  std::string line;
  bool first = true;
  for (const auto& cell : cells) {
    if (!first) line += format == OutputFormat::Csv ? ',' : '\t';
    first = false;
    if (format == OutputFormat::Csv)
      appendCsvField(line, textOf(cell));
    else
      appendUtf8(line, textOf(cell));
  }
  line += '\n';
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

void writeDelimitedRow(std::ostream& out, const std::vector<std::string>& cells, OutputFormat format) {
  writeDelimitedRow(out, cells, format, [](const std::string& cell) -> std::string_view { return cell; });
}

std::vector<std::string> keysOf(const std::vector<Field>& fields) {
  std::vector<std::string> keys;
  for (const Field& field : fields) keys.push_back(field.key);
  return keys;
}

// A cell of CSV or TSV: a figure not estimated is left empty.
std::string_view cellOf(const Field& field) { return field.notEstimated ? std::string_view() : field.text; }

}  // namespace

std::string trimmedText(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

OutputFormat parseOutputFormat(const std::string& name) {
  if (name == "text") return OutputFormat::Text;
  if (name == "csv") return OutputFormat::Csv;
  if (name == "tsv") return OutputFormat::Tsv;
  if (name == "json") return OutputFormat::Json;
  throw UsageError("option --format: '" + name + "' is not one of text, csv, tsv, json");
}

void writeRecord(std::ostream& out, const std::vector<Field>& fields, OutputFormat format) {
  switch (format) {
    case OutputFormat::Text: {
      std::size_t width = 0;
      for (const Field& field : fields) width = std::max(width, field.label.size() + 1);
      for (const Field& field : fields) {
        std::string line = padded(field.label + ":", width + 1, false) + cp437ToUtf8(field.text);
        line.erase(line.find_last_not_of(' ') + 1);  // an empty text leaves the label alone
        out << line << "\n";
      }
      break;
    }
    case OutputFormat::Csv:
    case OutputFormat::Tsv:
      writeDelimitedRow(out, keysOf(fields), format);
      writeDelimitedRow(out, fields, format, cellOf);
      break;
    case OutputFormat::Json:
      out << jsonObject(fields).dump(2) << "\n";
      break;
  }
}

void writeTable(std::ostream& out, const std::vector<std::string>& header,
                const std::vector<std::vector<Field>>& rows, OutputFormat format) {
  writeTable(out, header, [&rows](const TableRow& each) {
    for (const std::vector<Field>& row : rows) each(row);
  }, format);
}

void writeTable(std::ostream& out, const std::vector<std::string>& header, const TableSource& rows,
                OutputFormat format) {
  bool first = true;
  switch (format) {
    case OutputFormat::Text: {
      std::vector<std::size_t> widths;
      for (const std::string& heading : header) widths.push_back(heading.size());
      // A column is set to the right when its figures are numbers.
      std::vector<bool> right(widths.size(), false);
      KeptCells kept;
      rows([&](const std::vector<Field>& row) {
        for (std::size_t column = 0; column < row.size() && column < widths.size(); ++column) {
          widths[column] = std::max(widths[column], row[column].text.size());
          if (first) right[column] = row[column].number.has_value();
        }
        first = false;
        kept.keep(row);
      });
      std::string line;
      const auto writeCell = [&](std::size_t column, std::string_view text) {
        if (column > 0) line += "  ";
        appendPadded(line, text, widths[column], right[column]);
      };
      const auto endLine = [&] {
        line.erase(line.find_last_not_of(' ') + 1);
        line += '\n';
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        line.clear();
      };
      for (std::size_t column = 0; column < header.size() && column < widths.size(); ++column)
        writeCell(column, header[column]);
      endLine();
      if (kept.whole()) {
        kept.forEachRow([&](const std::vector<std::string_view>& cells) {
          for (std::size_t column = 0; column < cells.size() && column < widths.size(); ++column)
            writeCell(column, cells[column]);
          endLine();
        });
        break;
      }
      rows([&](const std::vector<Field>& row) {
        for (std::size_t column = 0; column < row.size() && column < widths.size(); ++column)
          writeCell(column, row[column].text);
        endLine();
      });
      break;
    }
    case OutputFormat::Csv:
    case OutputFormat::Tsv:
      rows([&](const std::vector<Field>& row) {
        if (first) writeDelimitedRow(out, keysOf(row), format);
        first = false;
        writeDelimitedRow(out, row, format, cellOf);
      });
      if (first) writeDelimitedRow(out, header, format);
      break;
    case OutputFormat::Json:
      // Each element as nlohmann writes it inside an array indented by two.
      rows([&](const std::vector<Field>& row) {
        std::string element = jsonObject(row).dump(2);
        for (std::size_t at = element.find('\n'); at != std::string::npos; at = element.find('\n', at + 3))
          element.insert(at + 1, "  ");
        out << (first ? "[\n  " : ",\n  ") << element;
        first = false;
      });
      out << (first ? "[]\n" : "\n]\n");
      break;
  }
}

}  // namespace karvello
