// Draws printed pages with cairo the way a 10-cpi, 6-lpi dot-matrix printer lays them
// on paper, one page at a time: into a PDF document, or as one PNG image each. Reading
// the printer stream is left to printer_stream, choosing the typeface to print_font,
// the files to output_file.
#pragma once

#include <memory>

#include "print/output_file.h"
#include "print/paper_size.h"
#include "print/print_font.h"
#include "print/printed_page.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace karvello {

// PNG pages are rendered at this resolution (letter: 1275 x 1650 pixels).
inline constexpr double kPngDotsPerInch = 150;

class PagePainter;

struct CairoDeleter {
  void operator()(cairo_t* context) const;
  void operator()(cairo_surface_t* surface) const;
};
using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

// A PDF document: each page is drawn and handed to cairo's PDF stream as it comes, so
// the pages already written are not kept. Throws std::runtime_error when cairo fails,
// UsageError when the output cannot be written.
class PdfDocument {
 public:
  PdfDocument(const PaperSize& paper, const PrintFont& font, OutputFile& out);
  // A document not finished stays without its end: it never claims to be complete.
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  void addPage(const PrintedPage& page);
  void finish();

 private:
  struct Stream {
    OutputFile* out;
    bool open = true;
  };
  void check();

  Stream stream_;
  CairoSurface surface_;
  CairoContext context_;
  std::unique_ptr<PagePainter> painter_;
};

// Single pages as PNG images on white, drawn on one reused image. Throws like PdfDocument.
class PngPageWriter {
 public:
  PngPageWriter(const PaperSize& paper, const PrintFont& font);
  ~PngPageWriter();
  PngPageWriter(const PngPageWriter&) = delete;
  PngPageWriter& operator=(const PngPageWriter&) = delete;

  void write(const PrintedPage& page, OutputFile& out);

 private:
  CairoSurface surface_;
  CairoContext context_;
  std::unique_ptr<PagePainter> painter_;
};

}  // namespace karvello
