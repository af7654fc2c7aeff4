// The one LoadSheet of the run.
#include "load_sheet.h"

namespace karvello {

LoadSheet loadSheet;

}  // namespace karvello
