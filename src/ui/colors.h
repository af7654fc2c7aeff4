// The sixteen colours of the text screen and the roles the screens give them, so a
// screen says what a text is (a label, a figure, a hot letter) rather than a number.
// The numbers are the Console's colour numbers.
#pragma once

namespace karvello {

// Unscoped on purpose: a Color is the Console's colour number.
enum Color : int {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGray,
  kDarkGray,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
};

// The work area: grey, with plain text in black.
inline constexpr Color kWorkArea = kLightGray;
inline constexpr Color kBodyText = kBlack;
// What a figure or an entry is called, and the figure or typed entry itself; warnings
// and the hot letters of the cyan bars share the figures' red.
inline constexpr Color kLabel = kBlue;
inline constexpr Color kFigure = kRed;
// Row 2, the mode line: light cyan texts on blue, hot letters in yellow. The hot
// letters of the work area are yellow too.
inline constexpr Color kModeLineBackground = kBlue;
inline constexpr Color kModeText = kLightCyan;
inline constexpr Color kHotLetter = kYellow;
// The menu bars of rows 1 and 3, and the title on row 1.
inline constexpr Color kBarBackground = kLightCyan;
inline constexpr Color kTitleText = kLightGray;
inline constexpr Color kTitleBackground = kRed;
inline constexpr Color kBorder = kBlack;

}  // namespace karvello
