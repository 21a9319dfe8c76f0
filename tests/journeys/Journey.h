#pragma once

// What every journey includes.

#include "engine/Engine.h"
#include "tools/drive/Driver.h"
#include "ui/Toolkit.h"

#include <gmock/gmock.h>

namespace kestrel {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The client's gold, diamonds, experience, items and pieces are the server's.
void expectInStepWithServer(Driver& player);

} // namespace kestrel
