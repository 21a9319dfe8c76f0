#pragma once

#include "engine/scene/Node.h"

namespace kestrel {

// The glints of the "new" marker, for a dot that a layout already holds.
void addSparkle(Node& dot, Point offset = {3, 5});

// Each does nothing without a control.
void putGuideMark(Node* control, Point position);
void removeGuideMark(Node* control);
bool hasGuideMark(const Node* control);

} // namespace kestrel
