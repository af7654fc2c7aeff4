// parseNumber on any text: it either gives a finite number or raises one of the two
// failures it may raise (overflow, type mismatch); nothing else escapes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/failure.h"
#include "core/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvello;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    if (!std::isfinite(parseNumber(text))) std::abort();
  } catch (const Failure& failure) {
    if (failure.kind() != FailureKind::Overflow && failure.kind() != FailureKind::TypeMismatch) std::abort();
  }
  return 0;
}
