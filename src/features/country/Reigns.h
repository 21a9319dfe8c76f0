#pragma once

#include "features/country/Court.h"

namespace kestrel {

class ListView;

// The kings or the emperors, two to a row, in the order of reign: "第{1}任" and the name.
void showReigns(ListView& list, std::vector<Reign> reigns);

} // namespace kestrel
