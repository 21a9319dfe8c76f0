#pragma once

#include "engine/widgets/ScrollView.h"
#include "features/chat/ChatRuns.h"

#include <deque>

namespace kestrel {

class ChatVoice;

// A chat log: a column of records, the newest lowest, which it follows while the player reads the end.
class RichTextScroll {
public:
    static constexpr std::size_t MAX_HISTORY_RECORDS = 500;
    static constexpr std::size_t mostRecentSpeakers = 12;

    RichTextScroll(Game& game, ScrollView& view);

    ScrollView& view() const { return view_; }
    // A status line or a broadcast.
    void appendText(const Runs& runs);
    void appendMessage(const ChatMessage& message, const ChatRuns& runs);

    // A tap at a point of the scene. While a clip plays it stops that, and waits for handlerTouch().
    void setTouchTarget(Point point);
    // Acts on the tap that waits, if there is one.
    void handlerTouch();

private:
    struct Record {
        NodePtr widget;
        Whole eid = 0;
        std::optional<VoiceClip> clip;
    };

    Record& addRecord(const Runs& runs);
    void showPiece(Whole eid);
    void showRecentSpeakers() const;

    Game& game_;
    ScrollView& view_;
    std::deque<Record> records_;
    // Newest first.
    std::vector<Whole> recentUids_;
    // An empty record for a tap that met none.
    std::optional<Record> tapped_;
    Lifetime lifetime_;
};

} // namespace kestrel
