// The IDs the load book gives its loads, ladders and strings of shots, read from the
// command line one way wherever they are typed: whole digits, above 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace karvello {

enum class BookIdKind { Load, Ladder, String };

// The ID a word names. Anything else is bad use (UsageError), the message naming where
// the ID is shown; `context` ("option --load") goes before it where the word is an
// option's value.
std::int64_t bookId(const std::string& word, BookIdKind kind, std::string_view context = {});

}  // namespace karvello
