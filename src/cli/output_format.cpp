// The writers of the four output forms. Texts are CP437 inside and UTF-8 outside;
// widths are counted in CP437 characters, before the conversion.
#include "output_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "usage_error.h"
#include "console/utf8_text.h"

namespace karvello {
namespace {

std::string padded(std::string_view text, std::size_t width, bool right) {
  const std::string fill(width > text.size() ? width - text.size() : 0, ' ');
  const std::string utf8 = cp437ToUtf8(text);
  return right ? fill + utf8 : utf8 + fill;
}

// A raw number as JSON: a value held as a single is written with the fewest digits
// that give back that single (2.015, not 2.0150001049041748).
std::string jsonNumber(double value) {
  if (std::isnan(value)) return "null";
  char digits[64];
  const float single = static_cast<float>(value);
  const auto end = static_cast<double>(single) == value ? std::to_chars(digits, digits + sizeof digits, single).ptr
                                                         : std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::string(digits, end);
}

std::string jsonString(std::string_view cp437) {
  std::string out = "\"";
  for (const char c : cp437ToUtf8(cp437)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void writeJsonObject(std::ostream& out, const std::vector<Field>& fields, std::string_view indent) {
  out << "{";
  const char* separator = "\n";
  for (const Field& field : fields) {
    out << separator << indent << "  \"" << field.key << "\": ";
    if (field.number) {
      out << jsonNumber(*field.number) << ",\n" << indent << "  \"" << field.key << "_text\": " << jsonString(field.text);
    } else {
      out << jsonString(field.text);
    }
    separator = ",\n";
  }
  out << "\n" << indent << "}";
}

// RFC 4180: a field with a comma, a quote or a line break is quoted, quotes doubled.
std::string csvField(std::string_view cp437) {
  const std::string text = cp437ToUtf8(cp437);
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// TSV has no quoting: a tab or line break inside a text becomes a blank.
std::string tsvField(std::string_view cp437) {
  std::string text = cp437ToUtf8(cp437);
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

void writeDelimitedRow(std::ostream& out, const std::vector<std::string>& cells, OutputFormat format) {
  const char* separator = "";
  for (const std::string& cell : cells) {
    out << separator << (format == OutputFormat::Csv ? csvField(cell) : tsvField(cell));
    separator = format == OutputFormat::Csv ? "," : "\t";
  }
  out << "\n";
}

std::vector<std::string> keysOf(const std::vector<Field>& fields) {
  std::vector<std::string> keys;
  for (const Field& field : fields) keys.push_back(field.key);
  return keys;
}

std::vector<std::string> textsOf(const std::vector<Field>& fields) {
  std::vector<std::string> texts;
  for (const Field& field : fields) texts.push_back(field.text);
  return texts;
}

}  // namespace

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
      for (const Field& field : fields) out << padded(field.label + ":", width + 1, false) << cp437ToUtf8(field.text) << "\n";
      break;
    }
    case OutputFormat::Csv:
    case OutputFormat::Tsv:
      writeDelimitedRow(out, keysOf(fields), format);
      writeDelimitedRow(out, textsOf(fields), format);
      break;
    case OutputFormat::Json:
      writeJsonObject(out, fields, "");
      out << "\n";
      break;
  }
}

void writeTable(std::ostream& out, const std::vector<std::string>& header,
                const std::vector<std::vector<Field>>& rows, OutputFormat format) {
  switch (format) {
    case OutputFormat::Text: {
      std::vector<std::size_t> widths;
      for (const std::string& heading : header) widths.push_back(heading.size());
      for (const std::vector<Field>& row : rows)
        for (std::size_t column = 0; column < row.size() && column < widths.size(); ++column)
          widths[column] = std::max(widths[column], row[column].text.size());
      // A column is set to the right when its figures are numbers.
      std::vector<bool> right(widths.size(), false);
      if (!rows.empty())
        for (std::size_t column = 0; column < rows.front().size() && column < right.size(); ++column)
          right[column] = rows.front()[column].number.has_value();
      const auto writeLine = [&](const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t column = 0; column < cells.size() && column < widths.size(); ++column) {
          if (column > 0) line += "  ";
          line += padded(cells[column], widths[column], right[column]);
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << "\n";
      };
      writeLine(header);
      for (const std::vector<Field>& row : rows) writeLine(textsOf(row));
      break;
    }
    case OutputFormat::Csv:
    case OutputFormat::Tsv:
      writeDelimitedRow(out, rows.empty() ? header : keysOf(rows.front()), format);
      for (const std::vector<Field>& row : rows) writeDelimitedRow(out, textsOf(row), format);
      break;
    case OutputFormat::Json: {
      out << "[";
      const char* separator = "\n  ";
      for (const std::vector<Field>& row : rows) {
        out << separator;
        writeJsonObject(out, row, "  ");
        separator = ",\n  ";
      }
      out << (rows.empty() ? "]\n" : "\n]\n");
      break;
    }
  }
}

}  // namespace karvello
