/*
 * Keeps one channel's log as a scrolling column of records and answers taps on them. Messages and
 * status lines both go through addRecord(), which caps the history and keeps the reader's place;
 * appendMessage() then stores on the record what a tap should open. Taps take two steps:
 * setTouchTarget() remembers the record in tapped_, and handlerTouch() uses it up, at once or, if
 * a clip was playing, on a later call.
 */
#include "features/chat/RichTextScroll.h"

#include "contracts/bag.h"
#include "contracts/chat.h"
#include "features/chat/Commands.h"
#include "features/chat/RecordParts.h"
#include "ui/Game.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

constexpr float recordGap = 12;
constexpr float lineGap = 2;
constexpr float scrollBarRoom = 8;
constexpr float equipmentIconRoom = 48;

} // namespace

RichTextScroll::RichTextScroll(Game& game, ScrollView& view) : game_(game), view_(view) {
    view_.setContentFlow({.gap = recordGap, .align = 0});
}

void RichTextScroll::appendText(const Runs& runs) {
    addRecord(runs);
}

void RichTextScroll::appendMessage(const ChatMessage& message, const ChatRuns& runs) {
    const bool hasClip = message.clip && message.clip->milliseconds > 0;
    // Space for the equipment icon is held back from the bubble: a view 600 wide leaves 592, or
    // 544 with a link.
    const float room = view_.width() - scrollBarRoom - (message.link ? equipmentIconRoom : 0);
    Runs all = runs.sender;
    if (!runs.speech.empty())
        all.push_back({.node = makeSpeechBubble(view_, runs.speech, room)});
    if (hasClip)
        all.push_back({.node = makeVoiceIcon(view_, *message.clip)});
    else if (message.link)
        all.push_back({.node = makeEquipmentIcon(view_)});
    all.insert(all.end(), runs.age.begin(), runs.age.end());

    Record& record = addRecord(all);
    record.eid = message.link ? message.link->eid : 0;
    record.clip = hasClip ? message.clip : std::nullopt;

    // Newest first and with repeats: someone who spoke twice is listed twice, and the oldest
    // entries fall off the end.
    recentUids_.insert(recentUids_.begin(), message.senderId);
    recentUids_.resize(std::min(recentUids_.size(), mostRecentSpeakers));
}

RichTextScroll::Record& RichTextScroll::addRecord(const Runs& runs) {
    // Asked before the widget is added, because the longer content would make a reader at the end
    // seem to have scrolled away.
    const bool autoScroll = view_.atEnd();
    const auto widget = view_.make<RichText>();
    widget->setName("txt_record").setWidth(view_.width() - scrollBarRoom);
    widget->setLineGap(lineGap).setGround(Ground::parchment).setRuns(runs);
    view_.addChild(widget);

    if (records_.size() == MAX_HISTORY_RECORDS) {
        // Removing the top record moves the rest up by its height and one gap, so the offset
        // shrinks by as much to keep the same lines in view: 500 scrolled and a record 40 high
        // give 500 - 40 - 12 = 448. The height must be read before the record goes.
        const float stayingPut = view_.scrolled() - records_.front().widget->height() - recordGap;
        records_.front().widget->removeFromParent();
        records_.pop_front();
        view_.scrollTo(stayingPut);
    }
    if (autoScroll)
        view_.scrollToEnd();
    return records_.emplace_back(Record{widget});
}

void RichTextScroll::setTouchTarget(Point point) {
    if (!view_.containsPoint(point))
        return;
    const auto found = std::ranges::find_if(
        records_, [point](const Record& record) { return record.widget->containsPoint(point); });
    // A tap between records stores an empty Record, which leads to the recent speakers; nullopt
    // means that no tap is waiting.
    tapped_ = found == records_.end() ? Record() : *found;

    // While a clip plays, the tap only stops it. tapped_ stays set, so ChatUI::returnPlay() can
    // still carry it out.
    if (const auto& voice = game_.contract<ChatContract>().voice; voice && voice->isPlaying())
        voice->stopPlay();
    else
        handlerTouch();
}

void RichTextScroll::handlerTouch() {
    // Taken out as it is read, so one tap acts once.
    const std::optional<Record> record = std::exchange(tapped_, std::nullopt);
    if (!record)
        return;
    // A clip comes before a link. Where there is no voice, a tap on a clip falls through to the
    // branches below.
    if (const auto& voice = game_.contract<ChatContract>().voice; voice && record->clip) {
        voice->downLoadMedia(record->clip->url);
        playVoiceIcon(*record->widget, *record->clip);
    } else if (record->eid != 0) {
        showPiece(record->eid);
    } else {
        showRecentSpeakers();
    }
}

void RichTextScroll::showPiece(Whole eid) {
    // Guarded by lifetime_, as the log may be gone by the time the reply comes.
    ask(game_, command::GetEquipInfo{eid}, lifetime_.guard([this](const command::GetEquipInfo::Reply& reply) {
        game_.dialogs.showDialog(
            route::EquipDetail{.equip = reply.piece, .pvpEquipTable = std::map<int, EquipRecord>()});
    }));
}

void RichTextScroll::showRecentSpeakers() const {
    if (recentUids_.empty())
        game_.messages.show(_TEXT("目前还没有人发言"));
    else
        game_.dialogs.showDialog(route::ChatRecent{recentUids_});
}

} // namespace kestrel
