// The common case of a numeric picture worked in integers: a finite float of a modest
// size through a picture of few decimals, where rounding it half-up at the picture's
// last decimal cannot turn on anything beyond the sixteenth significant digit. It
// gives pictureText's very characters, with no digit string built or rounded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace karvello {

// pictureText(picture, value) where the case is common and fits the picture; nothing
// for a value near a rounding tie, outside the range, or too wide for the picture,
// which the exact path then writes.
std::optional<std::string> quickPictureText(std::string_view picture, float value);

// The same characters written to `out`, which has room for `room`: as many as the
// picture has. False, with nothing written, where quickPictureText gives nothing or the
// room is short. For a caller that writes many figures into a buffer of its own.
bool quickPictureChars(std::string_view picture, float value, char* out, std::size_t room);

}  // namespace karvello
