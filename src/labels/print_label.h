// The printed box label: six printer lines in Epson codes, and a run of identical
// labels counted down in the LabelSheet. The screens that collect the texts and
// the count are in box_labels.cpp and label_count.cpp.
#pragma once

#include "console/console.h"
#include "label_sheet.h"

namespace karvello {

// One label: ESC G line, double-width cartridge name, bullet, charge, date, ESC H line.
void printLabel(Console& console, const LabelSheet& sheet);

// Prints labels until labelCount drops below 1 (always at least one), as one printout.
void printLabelRun(Console& console, LabelSheet& sheet);

}  // namespace karvello
