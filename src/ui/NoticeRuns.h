#pragma once

#include "core/NoticeText.h"
#include "engine/widgets/RichTextElement.h"

namespace kestrel {

// A server's notice or broadcast as rich text.
Runs noticeRuns(const std::vector<NoticeRun>& notice);

} // namespace kestrel
