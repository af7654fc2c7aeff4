// karvello book: the load book from the command line. list, show, export, note,
// velocity, print, delete and accuracy, each a row of one verb table; the book is
// --book FILE, KARVELLO_BOOK or the standard one (book/book_location.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "book/book_error.h"
#include "core/text_output.h"

namespace karvello {

int runBook(const std::vector<std::string>& words, TextOutput& out, TextOutput& err);
std::string bookHelp();

// One line for a book that failed a subcommand, and its exit status: 2 when the file
// or the ID cannot be used at all, 1 when the book could not be read or written.
int reportBookError(const BookError& error, std::string_view command, TextOutput& err);

}  // namespace karvello
