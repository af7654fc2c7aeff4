// Layout of the two panels over the range, the flight regions behind them, the line of
// sight, the axes and the two curves, and the PDF and PNG surfaces. Coordinates are
// chart pixels from the top left; the PDF scales them to points.
#include "trajectory_chart.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "print/cairo_handles.h"
#include "print/ladder_chart.h"

namespace karvello {
namespace {

constexpr double kPointsPerPixel = 0.72;
constexpr double kLeft = 105, kRight = kChartWidth - 35;
constexpr double kTitleBaseline = 38;
constexpr double kTopPanelTop = 62, kPanelHeight = 245, kPanelGap = 48;
constexpr double kBottomPanelTop = kTopPanelTop + kPanelHeight + kPanelGap;
constexpr double kTitleSize = 22, kLabelSize = 17, kTickSize = 15;
constexpr double kTransonicMach = 1.2;

struct Colour {
  double red, green, blue;
};
constexpr Colour kInk{0.1, 0.1, 0.1}, kGrid{0.85, 0.85, 0.85}, kDrop{0.1, 0.35, 0.75}, kDrift{0.15, 0.5, 0.25},
    kTransonic{1.0, 0.93, 0.8}, kSubsonic{0.98, 0.82, 0.78}, kRegionInk{0.6, 0.3, 0.1};

struct Axis {
  AxisTicks ticks;
  double from, to;  // pixels: the first tick's place and the last's
  double at(double value) const {
    return from + (to - from) * (value - ticks.first) / (ticks.step * (ticks.count - 1));
  }
  double value(int tick) const { return ticks.first + ticks.step * tick; }
};

std::string tickText(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value) < 1e-9 ? 0.0 : value);
  return text;
}

class TrajectoryPainter {
 public:
  TrajectoryPainter(cairo_t* context, const PrintFont& font) : context_(context) {
    cairo_set_font_face(context_, font.face());
  }

  void paint(const std::vector<TrajectoryPoint>& points, const std::string& title) {
    setColour({1, 1, 1});
    cairo_paint(context_);
    const auto [first, last] = std::minmax_element(points.begin(), points.end(), byRange);
    const Axis range{axisTicks(first->range, last->range), kLeft, kRight};
    text(title, kTitleSize, kLeft, kTitleBaseline, 0);
    for (const auto& [top, figure, label, colour] :
         {std::tuple{kTopPanelTop, &TrajectoryPoint::drop, "Drop (in, + above the line of sight)", kDrop},
          std::tuple{kBottomPanelTop, &TrajectoryPoint::drift, "Wind drift (in, + right)", kDrift}}) {
      const auto [low, high] = std::minmax_element(points.begin(), points.end(), [figure](auto& a, auto& b) {
        return a.*figure < b.*figure;
      });
      const double lowest = std::min((*low).*figure, 0.0), highest = std::max((*high).*figure, 0.0);
      const double room = (highest - lowest) * 0.04;
      const Axis values{axisTicks(lowest - room, highest + room), top + kPanelHeight, top};
      regions(points, range, top);
      panel(range, values, top, label, top == kBottomPanelTop);
      const double dashes[] = {9, 6};
      cairo_set_dash(context_, dashes, 2, 0);
      line(kLeft, values.at(0), kRight, values.at(0), 1.5, kInk);
      cairo_set_dash(context_, nullptr, 0, 0);
      curve(points, range, values, figure, colour);
    }
    text("Range (yd)", kLabelSize, (kLeft + kRight) / 2, kBottomPanelTop + kPanelHeight + 58, 0.5);
    checkStatus(cairo_status(context_));
  }

 private:
  static bool byRange(const TrajectoryPoint& a, const TrajectoryPoint& b) { return a.range < b.range; }

  void setColour(Colour colour) { cairo_set_source_rgb(context_, colour.red, colour.green, colour.blue); }

  void text(const std::string& utf8, double size, double x, double y, double anchor, Colour colour = kInk) {
    cairo_set_font_size(context_, size);
    cairo_text_extents_t extents;
    cairo_text_extents(context_, utf8.c_str(), &extents);
    setColour(colour);
    cairo_move_to(context_, x - anchor * extents.x_advance, y);
    cairo_show_text(context_, utf8.c_str());
  }

  void line(double x0, double y0, double x1, double y1, double width, Colour colour) {
    setColour(colour);
    cairo_set_line_width(context_, width);
    cairo_move_to(context_, x0, y0);
    cairo_line_to(context_, x1, y1);
    cairo_stroke(context_);
  }

  // Each region runs from the first range below its Mach number to the chart's end:
  // both shaded first, then named in the top panel, one line each.
  void regions(const std::vector<TrajectoryPoint>& points, const Axis& range, double top) {
    const struct {
      double mach;
      Colour colour;
      const char* name;
    } kRegions[] = {{kTransonicMach, kTransonic, "transonic, below Mach 1.2"}, {1.0, kSubsonic, "subsonic"}};
    double starts[2] = {kRight, kRight};
    for (int i = 0; i < 2; ++i) {
      const auto slower = std::find_if(points.begin(), points.end(), [&](auto& p) { return p.mach < kRegions[i].mach; });
      if (slower == points.end()) continue;
      starts[i] = std::max(range.at(slower->range), kLeft);
      setColour(kRegions[i].colour);
      cairo_rectangle(context_, starts[i], top, kRight - starts[i], kPanelHeight);
      cairo_fill(context_);
    }
    if (top != kTopPanelTop) return;
    for (int i = 0; i < 2; ++i) {
      if (starts[i] >= kRight) continue;
      // A narrow region is named from the chart's right edge, so the name stays inside.
      const bool narrow = kRight - starts[i] < 220;
      text(kRegions[i].name, kTickSize, narrow ? kRight - 6 : starts[i] + 6, top + kTickSize + 6 + 20 * i, narrow ? 1 : 0,
           kRegionInk);
    }
  }

  void panel(const Axis& range, const Axis& values, double top, const std::string& label, bool rangeLabels) {
    const double bottom = top + kPanelHeight;
    for (int tick = 0; tick < values.ticks.count; ++tick) {
      const double y = values.at(values.value(tick));
      line(kLeft, y, kRight, y, 1, kGrid);
      text(tickText(values.value(tick), values.ticks.decimals), kTickSize, kLeft - 8, y + kTickSize * 0.35, 1);
    }
    for (int tick = 0; tick < range.ticks.count; ++tick) {
      const double x = range.at(range.value(tick));
      line(x, top, x, bottom, 1, kGrid);
      line(x, bottom, x, bottom + 5, 1.2, kInk);
      if (rangeLabels) text(tickText(range.value(tick), range.ticks.decimals), kTickSize, x, bottom + 8 + kTickSize, 0.5);
    }
    setColour(kInk);
    cairo_set_line_width(context_, 1.2);
    cairo_rectangle(context_, kLeft, top, kRight - kLeft, kPanelHeight);
    cairo_stroke(context_);
    cairo_save(context_);
    cairo_translate(context_, 26, top + kPanelHeight / 2);
    cairo_rotate(context_, -M_PI / 2);
    text(label, kLabelSize, 0, 0, 0.5);
    cairo_restore(context_);
  }

  void curve(std::vector<TrajectoryPoint> points, const Axis& range, const Axis& values, double TrajectoryPoint::*figure,
             Colour colour) {
    std::stable_sort(points.begin(), points.end(), byRange);
    setColour(colour);
    cairo_set_line_width(context_, 2.5);
    for (std::size_t index = 0; index < points.size(); ++index) {
      const double x = range.at(points[index].range), y = values.at(points[index].*figure);
      if (index == 0)
        cairo_move_to(context_, x, y);
      else
        cairo_line_to(context_, x, y);
    }
    cairo_stroke(context_);
    if (points.size() > 60) return;  // a dense table is a curve, not marks
    for (const TrajectoryPoint& point : points) {
      cairo_arc(context_, range.at(point.range), values.at(point.*figure), 4, 0, 2 * M_PI);
      cairo_fill(context_);
    }
  }

  cairo_t* context_;
};

}  // namespace

void writeTrajectoryChartPdf(const std::vector<TrajectoryPoint>& points, const std::string& title,
                             const PrintFont& font, AtomicOutput& out) {
  Surface surface(cairo_pdf_surface_create_for_stream(writeToOutput, &out, kChartWidth * kPointsPerPixel,
                                                      kChartHeight * kPointsPerPixel));
  checkStatus(cairo_surface_status(surface.get()));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "karvello-plot");
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  Context context(cairo_create(surface.get()));
  cairo_scale(context.get(), kPointsPerPixel, kPointsPerPixel);
  TrajectoryPainter(context.get(), font).paint(points, title);
  cairo_show_page(context.get());
  context.reset();
  cairo_surface_finish(surface.get());
  out.checkWritten();
  checkStatus(cairo_surface_status(surface.get()));
}

void writeTrajectoryChartPng(const std::vector<TrajectoryPoint>& points, const std::string& title,
                             const PrintFont& font, AtomicOutput& out) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kChartWidth, kChartHeight));
  checkStatus(cairo_surface_status(surface.get()));
  Context context(cairo_create(surface.get()));
  TrajectoryPainter(context.get(), font).paint(points, title);
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), writeToOutput, &out);
  out.checkWritten();
  checkStatus(status);
}

}  // namespace karvello
