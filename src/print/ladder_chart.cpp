// Layout of the two panels, the axes with their ticks and labels, the two series, the
// measured means with their error bars, the SAAMI line, and the PDF and PNG surfaces. Coordinates are chart pixels from the
// top left; the PDF scales them to points.
#include "ladder_chart.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdio>

#include "print/cairo_handles.h"

namespace karvello {
namespace {

constexpr double kPointsPerPixel = 0.72;
constexpr double kLeft = 105, kRight = kChartWidth - 35;
constexpr double kTitleBaseline = 38;
constexpr double kTopPanelTop = 62, kPanelHeight = 245, kPanelGap = 48;
constexpr double kBottomPanelTop = kTopPanelTop + kPanelHeight + kPanelGap;
constexpr double kTitleSize = 22, kLabelSize = 17, kTickSize = 15;

struct Colour {
  double red, green, blue;
};
constexpr const char* kNoPressureNote = "Not estimated at any charge of this ladder";

constexpr Colour kInk{0.1, 0.1, 0.1}, kGrid{0.85, 0.85, 0.85}, kVelocity{0.1, 0.35, 0.75},
    kPressure{0.15, 0.5, 0.25}, kOver{0.85, 0.1, 0.1}, kMeasured{0.1, 0.1, 0.1};

// One value axis: the data range mapped onto a panel's height.
struct Scale {
  AxisTicks ticks;
  double top;  // the panel's top edge; the axis runs from first + step * (count - 1) there
  double valueAt(int tick) const { return ticks.first + ticks.step * tick; }
  double y(double value) const {
    const double span = ticks.step * (ticks.count - 1);
    return top + kPanelHeight * (1 - (value - ticks.first) / span);
  }
};

struct ChargeScale {
  AxisTicks ticks;
  double x(double charge) const {
    const double span = ticks.step * (ticks.count - 1);
    return kLeft + (kRight - kLeft) * (charge - ticks.first) / span;
  }
};

std::string tickText(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(value) < 1e-9 ? 0.0 : value);
  return text;
}

class ChartPainter {
 public:
  ChartPainter(cairo_t* context, const PrintFont& font) : context_(context) {
    cairo_set_font_face(context_, font.face());
  }

  void paint(const Ladder& ladder, const std::string& title) {
    setColour({1, 1, 1});
    cairo_paint(context_);
    const auto [lowCharge, highCharge] = range(ladder, &LadderPoint::charge);
    const ChargeScale charges{axisTicks(lowCharge, highCharge)};
    auto [lowVelocity, highVelocity] = range(ladder, &LadderPoint::velocity);
    const bool measured = std::any_of(ladder.points.begin(), ladder.points.end(),
                                      [](const LadderPoint& point) { return !std::isnan(point.measured); });
    for (const LadderPoint& point : ladder.points) {
      if (std::isnan(point.measured)) continue;
      const double bar = std::isnan(point.deviation) ? 0 : point.deviation;
      lowVelocity = std::min(lowVelocity, point.measured - bar);
      highVelocity = std::max(highVelocity, point.measured + bar);
    }
    auto [lowPressure, highPressure] = range(ladder, &LadderPoint::pressure);
    if (ladder.saamiPressure) {
      lowPressure = std::min(lowPressure, *ladder.saamiPressure);
      highPressure = std::max(highPressure, *ladder.saamiPressure);
    }
    const Scale velocity{paddedTicks(lowVelocity, highVelocity), kTopPanelTop};
    // With no pressure estimated at any charge the panel has no scale to draw: an axis
    // made up around nothing (or around the SAAMI figure alone) would only mislead.
    const bool anyPressure = std::any_of(ladder.points.begin(), ladder.points.end(),
                                         [](const LadderPoint& point) { return !std::isnan(point.pressure); });
    const Scale pressure{anyPressure ? paddedTicks(lowPressure, highPressure) : AxisTicks{0, 1, 0, 0},
                         kBottomPanelTop};

    text(title, kTitleSize, kLeft, kTitleBaseline, 0);
    panel(charges, velocity, "Velocity (ft/s)", false);
    panel(charges, pressure, "Chamber pressure (CUP)", true);
    text("Charge (grains)", kLabelSize, (kLeft + kRight) / 2, kBottomPanelTop + kPanelHeight + 58, 0.5);
    if (!anyPressure) {
      text(kNoPressureNote, kLabelSize, (kLeft + kRight) / 2, kBottomPanelTop + kPanelHeight / 2, 0.5);
      series(ladder, charges, velocity, &LadderPoint::velocity, kVelocity, std::nullopt);
      return checkStatus(cairo_status(context_));
    }
    if (ladder.saamiPressure) saamiLine(*ladder.saamiPressure, pressure);
    series(ladder, charges, velocity, &LadderPoint::velocity, kVelocity, std::nullopt);
    if (measured) {
      measuredPoints(ladder, charges, velocity);
      legend();
    }
    series(ladder, charges, pressure, &LadderPoint::pressure, kPressure, ladder.saamiPressure);
    checkStatus(cairo_status(context_));
  }

 private:
  // Over the points that have the figure; none at all gives the range 0 to 0.
  static std::pair<double, double> range(const Ladder& ladder, double LadderPoint::*figure) {
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const LadderPoint& point : ladder.points)
      if (!std::isnan(point.*figure)) low = std::min(low, point.*figure), high = std::max(high, point.*figure);
    return low <= high ? std::pair(low, high) : std::pair(0.0, 0.0);
  }

  // Ticks with a little room, so no point sits on the panel's edge; never below 0, as
  // neither a velocity nor a pressure can be.
  static AxisTicks paddedTicks(double low, double high) {
    const double room = (high - low) * 0.04;
    return axisTicks(std::max(0.0, low - room), high + room);
  }

  void setColour(Colour colour) { cairo_set_source_rgb(context_, colour.red, colour.green, colour.blue); }

  // Text with its baseline at y; `anchor` 0 puts x at its left end, 0.5 its middle, 1 its right end.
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

  void panel(const ChargeScale& charges, const Scale& values, const std::string& label, bool chargeLabels) {
    const double bottom = values.top + kPanelHeight;
    for (int tick = 0; tick < values.ticks.count; ++tick) {
      const double y = values.y(values.valueAt(tick));
      line(kLeft, y, kRight, y, 1, kGrid);
      text(tickText(values.valueAt(tick), values.ticks.decimals), kTickSize, kLeft - 8, y + kTickSize * 0.35, 1);
    }
    for (int tick = 0; tick < charges.ticks.count; ++tick) {
      const double x = charges.x(charges.ticks.first + charges.ticks.step * tick);
      line(x, values.top, x, bottom, 1, kGrid);
      line(x, bottom, x, bottom + 5, 1.2, kInk);
      if (chargeLabels)
        text(tickText(charges.ticks.first + charges.ticks.step * tick, charges.ticks.decimals), kTickSize, x,
             bottom + 8 + kTickSize, 0.5);
    }
    setColour(kInk);
    cairo_set_line_width(context_, 1.2);
    cairo_rectangle(context_, kLeft, values.top, kRight - kLeft, kPanelHeight);
    cairo_stroke(context_);
    // The axis label stands up the left edge, centred on the panel.
    cairo_save(context_);
    cairo_translate(context_, 26, values.top + kPanelHeight / 2);
    cairo_rotate(context_, -M_PI / 2);
    text(label, kLabelSize, 0, 0, 0.5);
    cairo_restore(context_);
  }

  // The dashed limit, labelled at its left end on white, where a rising pressure curve
  // is at its lowest.
  void saamiLine(double saami, const Scale& pressure) {
    const double y = pressure.y(saami);
    const double dashes[] = {9, 6};
    cairo_set_dash(context_, dashes, 2, 0);
    line(kLeft, y, kRight, y, 2, kOver);
    cairo_set_dash(context_, nullptr, 0, 0);
    char label[48];
    std::snprintf(label, sizeof label, "SAAMI %.0f CUP", saami);
    cairo_set_font_size(context_, kTickSize);
    cairo_text_extents_t extents;
    cairo_text_extents(context_, label, &extents);
    const double baseline = y > pressure.top + kTickSize + 10 ? y - 7 : y + kTickSize + 5;
    setColour({1, 1, 1});
    cairo_rectangle(context_, kLeft + 6, baseline - kTickSize, extents.x_advance + 6, kTickSize + 4);
    cairo_fill(context_);
    text(label, kTickSize, kLeft + 9, baseline, 0, kOver);
  }

  // The points joined in charge order, each marked; with a limit, the marks above it red.
  void series(const Ladder& ladder, const ChargeScale& charges, const Scale& values, double LadderPoint::*figure,
              Colour colour, std::optional<double> limit) {
    std::vector<LadderPoint> points;
    for (const LadderPoint& point : ladder.points)
      if (!std::isnan(point.*figure)) points.push_back(point);
    std::stable_sort(points.begin(), points.end(), [](const LadderPoint& a, const LadderPoint& b) { return a.charge < b.charge; });
    setColour(colour);
    cairo_set_line_width(context_, 2.5);
    for (std::size_t index = 0; index < points.size(); ++index) {
      const double x = charges.x(points[index].charge), y = values.y(points[index].*figure);
      if (index == 0)
        cairo_move_to(context_, x, y);
      else
        cairo_line_to(context_, x, y);
    }
    cairo_stroke(context_);
    for (const LadderPoint& point : points) {
      setColour(limit && point.*figure > *limit ? kOver : colour);
      cairo_arc(context_, charges.x(point.charge), values.y(point.*figure), 4.5, 0, 2 * M_PI);
      cairo_fill(context_);
    }
  }

  // The chronograph's means as squares over the estimated line, each with a bar of one
  // sample deviation either way and short caps at its ends.
  void measuredPoints(const Ladder& ladder, const ChargeScale& charges, const Scale& values) {
    for (const LadderPoint& point : ladder.points) {
      if (std::isnan(point.measured)) continue;
      const double x = charges.x(point.charge), y = values.y(point.measured);
      if (!std::isnan(point.deviation)) {
        const double top = values.y(point.measured + point.deviation), bottom = values.y(point.measured - point.deviation);
        line(x, top, x, bottom, 1.8, kMeasured);
        line(x - 6, top, x + 6, top, 1.8, kMeasured);
        line(x - 6, bottom, x + 6, bottom, 1.8, kMeasured);
      }
      setColour(kMeasured);
      cairo_rectangle(context_, x - 5, y - 5, 10, 10);
      cairo_fill(context_);
    }
  }

  // Which mark is which, in the velocity panel's top left corner.
  void legend() {
    const double x = kLeft + 14, y = kTopPanelTop + 22;
    setColour({1, 1, 1});
    cairo_rectangle(context_, x - 8, y - 16, 196, 48);
    cairo_fill(context_);
    line(x, y - 5, x + 24, y - 5, 2.5, kVelocity);
    text("estimated", kTickSize, x + 32, y, 0);
    line(x + 12, y + 10, x + 12, y + 24, 1.8, kMeasured);
    setColour(kMeasured);
    cairo_rectangle(context_, x + 7, y + 12, 10, 10);
    cairo_fill(context_);
    text("measured, \u00b1 1 SD", kTickSize, x + 32, y + 22, 0);
  }

  cairo_t* context_;
};

}  // namespace

AxisTicks axisTicks(double low, double high) {
  if (high - low < 1e-9 * std::max(1.0, std::fabs(high))) {
    const double pad = std::max(std::fabs(high) * 0.05, 1.0);
    low -= pad;
    high += pad;
  }
  const double rough = (high - low) / 5;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double fraction = rough / power;
  const double step = (fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10) * power;
  const double first = std::floor(low / step + 1e-9) * step;
  const double last = std::ceil(high / step - 1e-9) * step;
  const int count = static_cast<int>(std::lround((last - first) / step)) + 1;
  // The input's bounds keep the step sane; the clamp keeps a stray one from reaching
  // an int it cannot fit (a step of 0 or infinity).
  const double decimals = std::clamp(-std::floor(std::log10(step) + 1e-9), 0.0, 12.0);
  return {first, step, std::max(count, 2), std::isfinite(decimals) ? static_cast<int>(decimals) : 0};
}

void writeChartPdf(const Ladder& ladder, const std::string& title, const PrintFont& font, AtomicOutput& out) {
  Surface surface(cairo_pdf_surface_create_for_stream(writeToOutput, &out, kChartWidth * kPointsPerPixel,
                                                      kChartHeight * kPointsPerPixel));
  checkStatus(cairo_surface_status(surface.get()));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "karvello-plot");
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  Context context(cairo_create(surface.get()));
  cairo_scale(context.get(), kPointsPerPixel, kPointsPerPixel);
  ChartPainter(context.get(), font).paint(ladder, title);
  cairo_show_page(context.get());
  context.reset();
  cairo_surface_finish(surface.get());
  out.checkWritten();
  checkStatus(cairo_surface_status(surface.get()));
}

void writeChartPng(const Ladder& ladder, const std::string& title, const PrintFont& font, AtomicOutput& out) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kChartWidth, kChartHeight));
  checkStatus(cairo_surface_status(surface.get()));
  Context context(cairo_create(surface.get()));
  ChartPainter(context.get(), font).paint(ladder, title);
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), writeToOutput, &out);
  out.checkWritten();
  checkStatus(status);
}

}  // namespace karvello
