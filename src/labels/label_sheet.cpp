// The one LabelSheet of the run.
#include "label_sheet.h"

namespace karvello {

LabelSheet labelSheet;

}  // namespace karvello
