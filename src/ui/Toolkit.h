#pragma once

// What nearly every dialog and screen needs: the one include of a view's source file.

#include "core/Scheduler.h"
#include "core/Sound.h"
#include "ui/AlertManager.h"
#include "ui/DialogManager.h"
#include "ui/MessageManager.h"
#include "ui/ScreenManager.h"
#include "ui/UICommon.h"
#include "ui/ZOrder.h"
