// The lucky draw: pieces from two armouries, one or ten at a time, for diamonds, with one free single draw.
#include "contracts/events.h"
#include "features/events/DrawCommands.h"
#include "features/events/EventDialog.h"
#include "features/events/Events.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/Model.h"
#include "ui/ReportText.h"

namespace kestrel {
namespace {

// The levels' colour, which the game fixes.
constexpr Rgb levelColor{0, 191, 255};
// Both sizes are floats in the units of the text widgets: the first is for the odds line of each
// pool, the second for the price that floats up from a button after a paid draw.
constexpr float poolTextSize = 22;
constexpr float floatingPriceSize = 20;

// "40级橙色武器", the level rounded up to a multiple of five.
std::string drawnPieceName(const ConfigData& cfg, const EquipRecord& piece) {
    const EquipRow* row = cfg.cfg_equip.find(piece.ceid);
    // Integer division rounds down, so adding one less than the step first makes it round up. With
    // a step of 5, level 36 gives (36 + 4) / 5 * 5 = 40, and level 40 gives 44 / 5 * 5 = 40 again.
    const int level = (piece.lv + draws::levelStep - 1) / draws::levelStep * draws::levelStep;
    // A piece whose ceid has no row in the table is still announced, with the bare ceid in place
    // of its name.
    return _TEXT("获得{1}级{2}{3}", level, qualityLook(piece.star, piece.advp).name,
                 row ? row->ename : std::to_string(piece.ceid));
}

Runs poolOdds(const draws::DrawLevels& levels) {
    ReportText text{.size = poolTextSize};
    text.say("可获得").add(_TEXT("{1}或{2}级", levels.lower, levels.higher), levelColor);
    text.say("紫装", UICommon::Purple).say("、").say("橙装", UICommon::Orange);
    // Returning a member of a local is not an implicit move, so without std::move the runs would
    // be copied.
    return std::move(text.runs);
}

// build() wires the four buttons once, and show() fills in what depends on the reply and the
// player's level. The two meet in free_, which show() sets and each tap reads. A draw does not ask
// for the record again, so setFree() alone keeps the dialog right afterwards.
class DrawEvent final : public EventDialog<route::Activity10> {
    using EventDialog::EventDialog;
    using DrawnPieces = command::DrawnPieces;

    std::string_view layout() const override { return "res/ui/activity10.json"; }

    void build() override {
        closeOnClick("btn_close2");
        // The label names are listed in full because they follow no common pattern: the first
        // pool's ten-draw label has an extra "_1".
        for (const auto& [pool, single, ten] : {std::tuple{draws::pools[0], "lbl_once_1", "lbl_ten_1_1"},
                                                std::tuple{draws::pools[1], "lbl_once_2", "lbl_ten_2"}}) {
            ui.setText(single, pool.singlePrice);
            ui.setText(ten, pool.tenPrice);
        }
        // The prices in these questions and floating texts are literals, apart from the pool
        // prices that the labels show, so a change of price must touch both. The ledger books
        // neither, but the amount that the reply names.
        onDraw<command::GetAct10One>("btn_extractOnce_1", "消耗80钻石抽取一次赤霄神兵库,是否继续?",
                                     "-80钻石");
        onDraw<command::GetAct10Ten>("btn_extractTen_1", "消耗680钻石抽取十次赤霄神兵库,是否继续?",
                                     "-680钻石");
        onDraw<command::GetAct10OneH>("btn_extractOnce_2", "消耗180钻石抽取一次轩辕神兵库,是否继续?",
                                      "-180钻石");
        onDraw<command::GetAct10TenH>("btn_extractTen_2", "消耗1688钻石抽取十次轩辕神兵库,是否继续?",
                                      "-1688钻石");
    }

    void show(const Value& reply) override {
        const std::optional<command::LuckyDrawRecord> record = readRecord<command::LuckyDrawRecord>(reply);
        // readRecord has already alerted and closed the dialog here, so nothing may be drawn.
        if (!record)
            return;
        setFree(!record->freeUsed);
        for (const draws::DrawPool& pool : draws::pools) {
            // The range depends on the player's level, so it is worked out again at each show.
            const draws::DrawLevels levels = draws::levelsOf(pool, user().ulv);
            ui.richText(fmt::format("txt_equip_{}", pool.number)).setRuns(poolOdds(levels));
            ui.setText(fmt::format("lbl_get_add_{}", pool.number), _TEXT("{1}级橙装", levels.higher));
        }
    }

    // Keeps the flag and the three widgets in step: either the free label shows, or the price with
    // its picture.
    void setFree(bool free) {
        free_ = free;
        ui.setVisible("lbl_free", free);
        ui.setVisible("img_once", !free);
        ui.setVisible("lbl_once_1", !free);
    }

    // A paid draw asks first; pool 1's free one goes at once.
    template <class Draw>
    void onDraw(std::string_view button, std::string_view question, std::string_view price) {
        // The captured string views outlive build() only because the callers pass literals; a view
        // of a temporary string would dangle by the time of the tap.
        onClick(button, [this, button, question, price] {
            // free_ is read at the tap and not at the wiring, so the same button goes from free to
            // paid. The result is then captured, and the reply is handled as the draw was sent.
            const bool free = Draw::pool.number == draws::freePool && Draw::count == 1 && free_;
            auto send = [this, button, price, free] {
                ask(Draw{}, [this, button, price, free](const DrawnPieces& drawn) {
                    if (free)
                        setFree(false);
                    else
                        messages().showMessageNode(ui[button], _TEXT(price), UICommon::Gold,
                                                   floatingPriceSize);
                    announce(drawn);
                });
            };
            if (free)
                return send();
            confirm(_TEXT(Draw::pool.name), _TEXT(question), send);
        });
    }

    void announce(const DrawnPieces& drawn) const {
        // One toast for each piece. The ledger of these draws has announceGrants off, so this is
        // where the pieces are named.
        for (const EquipRecord& piece : drawn.pieces)
            toast(drawnPieceName(cfg(), piece), qualityLook(piece.star, piece.advp).color);
    }

    // False until a record says otherwise, so that a draw asks first by default.
    bool free_ = false;
};

} // namespace

void addDrawEvent(DialogManager& dialogs) {
    dialogs.add<DrawEvent>();
}

} // namespace kestrel
