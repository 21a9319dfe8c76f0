#pragma once

#include "features/country/Court.h"

namespace kestrel {

class FittedHeight;
class ListView;
class WidgetDelegate;

// The kings or the emperors, two to a row, in the order of reign: "第{1}任" and the name. The dialog's body
// is as high as they need, and an empty list says so.
void showReigns(const WidgetDelegate& ui, ListView& list, FittedHeight& fitted, std::vector<Reign> reigns);

} // namespace kestrel
