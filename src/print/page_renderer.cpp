// Page layout and glyph drawing on a cairo context, and the PDF and PNG surfaces.
// The 80-column block is centred across the sheet and its lines start at the top.
// Each glyph is placed in its own cell, so the columns stay true with any font.
#include "page_renderer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "print/cairo_handles.h"

namespace karvello {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kCellWidth = kPointsPerInch / 10;   // 10 characters per inch
constexpr double kLineHeight = kPointsPerInch / 6;   // 6 lines per inch
// A double-strike line is struck a second time a fraction of a dot lower and to the
// right, as the print head does on its second pass.
constexpr double kStrikeOffsetX = 0.35, kStrikeOffsetY = 0.45;

// Draws pages on one context, in points from the sheet's top left corner.
class PagePainter {
 public:
  PagePainter(cairo_t* context, const PaperSize& paper, const PrintFont& font)
      : context_(context),
        left_((paper.widthInches * kPointsPerInch - kPrinterColumns * kCellWidth) / 2),
        top_(std::max(0.0, (paper.heightInches * kPointsPerInch -
                            paper.linesPerPage * kLineHeight) / 2)) {
    cairo_set_font_face(context_, font.face());
    useUnhintedMetrics();
    // Sized so that one glyph fills a 10-cpi cell, but never taller than a line.
    constexpr double kMeasuringSize = 100;
    cairo_set_font_size(context_, kMeasuringSize);
    cairo_text_extents_t digit;
    cairo_text_extents(context_, "0", &digit);
    checkStatus(cairo_status(context_));
    fontSize_ = std::min(kCellWidth * kMeasuringSize / std::max(digit.x_advance, 1.0), kLineHeight);
    cairo_set_font_size(context_, fontSize_);
    cairo_font_extents_t extents;
    cairo_font_extents(context_, &extents);
    baseline_ = (kLineHeight - extents.ascent - extents.descent) / 2 + extents.ascent;
    prepareGlyphs();
  }

  void paint(const PrintedPage& page) {
    cairo_set_source_rgb(context_, 0, 0, 0);
    for (const GlyphRun& run : page.runs) paintRun(run);
    checkStatus(cairo_status(context_));
  }

 private:
  struct Glyph {
    std::string utf8;
    unsigned long index = 0;
  };

  // Hinted advances depend on the output resolution; the cells must not.
  void useUnhintedMetrics() {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context_, options);
    cairo_font_options_destroy(options);
  }

  void prepareGlyphs() {
    cairo_scaled_font_t* scaled = cairo_get_scaled_font(context_);
    for (int code = 0; code < 256; ++code) {
      Glyph& glyph = glyphs_[code];
      glyph.utf8 = cp437ToUtf8(std::string(1, static_cast<char>(code)));
      cairo_glyph_t* found = nullptr;
      int count = 0;
      if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, glyph.utf8.data(),
                                           static_cast<int>(glyph.utf8.size()), &found, &count,
                                           nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
          count == 1)
        glyph.index = found[0].index;
      cairo_glyph_free(found);
    }
  }

  // A run is drawn with its text in one piece, so that the PDF can be searched and
  // copied from; double-strike draws it a second time.
  void paintRun(const GlyphRun& run) {
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, fontSize_ * run.widthFactor, fontSize_);
    cairo_set_font_matrix(context_, &scale);
    const double y = top_ + (run.row - 1) * kLineHeight + baseline_;
    std::string utf8;
    std::vector<cairo_glyph_t> placed;
    std::vector<cairo_text_cluster_t> clusters;
    for (std::size_t i = 0; i < run.text.size(); ++i) {
      const Glyph& glyph = glyphs_[static_cast<unsigned char>(run.text[i])];
      const double x = left_ + (run.column - 1 + static_cast<int>(i) * run.widthFactor) * kCellWidth;
      utf8 += glyph.utf8;
      placed.push_back({glyph.index, x, y});
      clusters.push_back({static_cast<int>(glyph.utf8.size()), 1});
    }
    showGlyphs(utf8, placed, clusters);
    if (!run.doubleStrike) return;
    for (cairo_glyph_t& glyph : placed) {
      glyph.x += kStrikeOffsetX;
      glyph.y += kStrikeOffsetY;
    }
    showGlyphs(utf8, placed, clusters);
  }

  void showGlyphs(const std::string& utf8, const std::vector<cairo_glyph_t>& placed,
                  const std::vector<cairo_text_cluster_t>& clusters) {
    cairo_show_text_glyphs(context_, utf8.data(), static_cast<int>(utf8.size()), placed.data(),
                           static_cast<int>(placed.size()), clusters.data(),
                           static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
  }

  cairo_t* context_;
  double left_;
  double top_;
  double fontSize_ = 0;
  double baseline_ = 0;
  std::array<Glyph, 256> glyphs_;
};

}  // namespace

void writePdf(const std::vector<PrintedPage>& pages, const PaperSize& paper,
              const PrintFont& font, std::FILE* out) {
  Surface surface(cairo_pdf_surface_create_for_stream(
      writeToFile, out, paper.widthInches * kPointsPerInch, paper.heightInches * kPointsPerInch));
  checkStatus(cairo_surface_status(surface.get()));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "karvello-print");
  Context context(cairo_create(surface.get()));
  PagePainter painter(context.get(), paper, font);
  for (const PrintedPage& page : pages) {
    painter.paint(page);
    cairo_show_page(context.get());
  }
  context.reset();
  cairo_surface_finish(surface.get());
  checkStatus(cairo_surface_status(surface.get()));
}

void writePng(const PrintedPage& page, const PaperSize& paper, const PrintFont& font,
              std::FILE* out) {
  const double pixelsPerPoint = kPngDotsPerInch / kPointsPerInch;
  Surface surface(cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>(paper.widthInches * kPngDotsPerInch + 0.5),
      static_cast<int>(paper.heightInches * kPngDotsPerInch + 0.5)));
  checkStatus(cairo_surface_status(surface.get()));
  Context context(cairo_create(surface.get()));
  cairo_set_source_rgb(context.get(), 1, 1, 1);
  cairo_paint(context.get());
  cairo_scale(context.get(), pixelsPerPoint, pixelsPerPoint);
  PagePainter painter(context.get(), paper, font);
  painter.paint(page);
  checkStatus(cairo_surface_write_to_png_stream(surface.get(), writeToFile, out));
}

}  // namespace karvello
