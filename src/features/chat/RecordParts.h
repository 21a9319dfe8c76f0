#pragma once

#include "engine/scene/Node.h"
#include "features/chat/ChatRuns.h"

// What flows among the words of a chat log's record.
namespace kestrel {

// No wider than `room`.
NodePtr makeSpeechBubble(const Node& log, const Runs& speech, float room);
NodePtr makeEquipmentIcon(const Node& log);
NodePtr makeVoiceIcon(const Node& log, const VoiceClip& clip);
// Marks the record's voice icon as played, and lets its waves run for a moment.
void playVoiceIcon(Node& record, const VoiceClip& clip);

} // namespace kestrel
