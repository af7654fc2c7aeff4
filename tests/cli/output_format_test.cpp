// The writers: text lines aligned on their values, CSV quoted where a text needs it,
// JSON with raw numbers beside the texts and null for a figure a table does not know,
// and code page 437 written as UTF-8 in every form, its code 9 as the PC's picture.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/output_format.h"
#include "core/usage_error.h"

namespace karvello {
namespace {

const std::vector<Field> kRecord = {
    {"cartridge_name", "Cartridge name", "M\x81ller \"Special\"", std::nullopt},
    {"case_length", "Case length (in)", "2.015", 2.015f},
    {"powder_advice", "Powder indicated", "Similar to IMR 4831, reduce 5%, work up.", std::nullopt},
    {"case_capacity", "Capacity", "--", std::nan("")},
    {"primer", "Primer", "tab\there", std::nullopt},
};

std::string written(OutputFormat format) {
  std::ostringstream out;
  writeRecord(out, kRecord, format);
  return out.str();
}

TEST(OutputFormat, OneRecordInEachForm) {
  EXPECT_EQ(written(OutputFormat::Text),
            "Cartridge name:   Müller \"Special\"\n"
            "Case length (in): 2.015\n"
            "Powder indicated: Similar to IMR 4831, reduce 5%, work up.\n"
            "Capacity:         --\n"
            "Primer:           tab○here\n");
  EXPECT_EQ(written(OutputFormat::Csv),
            "cartridge_name,case_length,powder_advice,case_capacity,primer\n"
            "\"Müller \"\"Special\"\"\",2.015,\"Similar to IMR 4831, reduce 5%, work up.\",--,tab○here\n");
  EXPECT_EQ(written(OutputFormat::Tsv),
            "cartridge_name\tcase_length\tpowder_advice\tcase_capacity\tprimer\n"
            "Müller \"Special\"\t2.015\tSimilar to IMR 4831, reduce 5%, work up.\t--\ttab○here\n");
  EXPECT_EQ(written(OutputFormat::Json),
            "{\n"
            "  \"cartridge_name\": \"Müller \\\"Special\\\"\",\n"
            "  \"case_length\": 2.015,\n"
            "  \"case_length_text\": \"2.015\",\n"
            "  \"powder_advice\": \"Similar to IMR 4831, reduce 5%, work up.\",\n"
            "  \"case_capacity\": null,\n"
            "  \"case_capacity_text\": \"--\",\n"
            "  \"primer\": \"tab○here\"\n"
            "}\n");
}

TEST(OutputFormat, TextTablesSetNumbersRightAndTextsLeft) {
  const std::vector<std::vector<Field>> rows = {
      {{"charge", "", "40.0", 40.0}, {"powder_advice", "", "Similar to IMR 4320 or H-380", std::nullopt}},
      {{"charge", "", "100.5", 100.5}, {"powder_advice", "", "IMR 7828", std::nullopt}},
  };
  std::ostringstream out;
  writeTable(out, {"Charge gr", "Powder"}, rows, OutputFormat::Text);
  EXPECT_EQ(out.str(),
            "Charge gr  Powder\n"
            "     40.0  Similar to IMR 4320 or H-380\n"
            "    100.5  IMR 7828\n");
}

TEST(OutputFormat, UnknownFormatIsBadUse) {
  EXPECT_EQ(parseOutputFormat("json"), OutputFormat::Json);
  EXPECT_THROW(parseOutputFormat("JSON"), UsageError);
  EXPECT_THROW(parseOutputFormat("xml"), UsageError);
}

}  // namespace
}  // namespace karvello
