#pragma once

#include <initializer_list>
#include <string_view>

#include "ui/WidgetDelegate.h"

namespace kestrel {

// An empty list says so in its own place: the layout's `nothingHere` piece, laid over the list, shows while
// the list has no rows, and the controls that would act on a row are dimmed. Where a view has several lists,
// `view` is the part that holds one of them with its piece and its controls.
void showWhetherEmpty(const WidgetDelegate& view, bool empty,
                      std::initializer_list<std::string_view> controls = {});

} // namespace kestrel
