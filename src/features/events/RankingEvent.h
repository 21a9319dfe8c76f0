#pragma once

#include "features/events/EventDialog.h"
#include "features/events/RankingCommands.h"
#include "ui/Colors.h"
#include "ui/EmptyList.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"

#include <algorithm>

// What the three ranking events share: the top list of their record, as many places as the event shows, the
// time left or that the list is final, and the worship of the day where the event has one.
namespace kestrel {

// A ranking is told apart by a table:
//
//     struct MountRanking {
//         using Route = route::Activity5;
//         using Entry = MountRankingEntry;
//         static constexpr auto layout = "res/ui/activity5.json";
//         static constexpr auto runningText = "限时活动时间: {1}";
//         static constexpr int places = 3;
//     };
template <class Ranking>
class RankingEvent : public EventDialog<typename Ranking::Route> {
protected:
    using Base = EventDialog<typename Ranking::Route>;
    using Base::game;
    using Base::ui;
    using Base::user;
    using Entry = typename Ranking::Entry;
    using Record = RankingRecord<Entry>;

public:
    using Base::Base;

protected:
    // The place's own texts and pictures; the rank, the player's own mark and the card are drawn already.
    virtual void paintPlace(const WidgetDelegate& row, const Entry& entry, int index) = 0;

    std::string_view layout() const final { return Ranking::layout; }

    void show(const Value& reply) final {
        record_ = Record::from(reply);
        showTimeLine();
        showPlaces();
    }

    // Never counted down: a snapshot of the opening.
    void showTimeLine() {
        Label& line = ui.label("lbl_time");
        if (record_.isOver()) {
            line.setText(_TEXT("活动已结束(最终排名)"));
            line.setColor(Tone::paleRed);
        } else {
            line.setText(_TEXT(Ranking::runningText, UICommon::timeFormatMin(record_.secondsLeft)));
            line.setColor(UICommon::White);
        }
    }

    // Places beyond the event's count are not shown.
    void showPlaces() {
        const int shown = std::min(static_cast<int>(record_.top.size()), Ranking::places);
        ui.list("lst_top").showRows(shown, [this](Node& row, int index) {
            const Entry& entry = record_.top.at(index);
            const WidgetDelegate place(row);
            place.setText("lbl_rank", index + 1);
            paintRankBadge(place, index + 1);
            place.setVisible("pnl_you", entry.uid != 0 && entry.uid == user().uid);
            if (entry.uid != 0)
                this->onClick(place["pnl_player"], [this, uid = entry.uid] {
                    openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Ranking::Route::name);
                });
            paintPlace(place, entry, index);
        });
        showWhetherEmpty(ui, shown == 0);
    }

    // One worship a day: refused here once the flag is set, else asked, and then every button says so.
    template <DeclaredCommand Worship>
    void worship(const Worship& command, std::string_view alreadyDone) {
        if (record_.worshipped)
            return this->toast(_TEXT(alreadyDone));
        this->ask(command, [this](const ReplyOf<Worship>&) {
            record_.worshipped = true;
            showPlaces();
        });
    }

    // Done for the day, or the event over, it looks so, and a tap still says why.
    void paintWorship(const WidgetDelegate& row) const {
        row.button("btn_worship")
            .setTitle(record_.worshipped ? _TEXT("已膜拜") : _TEXT("膜拜"))
            .setLooksDisabled(record_.worshipped || record_.isOver());
    }

    Record record_;
};

} // namespace kestrel
