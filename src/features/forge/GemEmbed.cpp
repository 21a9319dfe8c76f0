// The gem socket of one piece: opened or given another colour for a hammer, filled with a gem and emptied.
#include "contracts/forge.h"
#include "contracts/guide.h"
#include "features/forge/Forge.h"
#include "features/forge/GemCommands.h"
#include "model/Model.h"
#include "ui/SlotPainters.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

// One row of the table that ties a socket's colour to its hint text, its text colour and its
// frame. paint looks the row up once and hands it to the painters.
struct SocketColour {
    const char* gems; // what the gems of this colour add to
    Rgb color;
    int frame; // the quality whose frame the empty socket has
};

// By socket colour, from 1.
const std::array<SocketColour, ItemId::gemColours> socketColours{{
    {"物攻", UICommon::Red, Quality::artifact},
    {"生命值", UICommon::Green, Quality::green},
    {"魔法值", UICommon::Blue, Quality::blue},
    {"物防", UICommon::Orange, Quality::orange},
    {"魔伤", UICommon::Purple2, Quality::purple},
    {"魔防", UICommon::White, Quality::white},
}};

// A colour that no table knows is a plain white socket.
SocketColour socketColour(int colour) {
    // Colours count from 1 and the array from 0, so the range is checked before the subtraction:
    // colour 1 reads index 0, while 0 or a negative colour gets the fallback instead of making
    // at() throw.
    if (colour < 1 || colour > ItemId::gemColours)
        return {"", UICommon::White, Quality::white};
    return socketColours.at(colour - 1);
}

// Piece names show their level in steps of this size.
constexpr int nameLevelStep = 5;

// Works on its own copy of the piece. Each of the three commands ends in storePiece, which
// replaces that copy, hands the record to the inventory and repaints, so the screen changes only
// after the server has answered.
class GemEmbed final : public Dialog<route::GemEmbed> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/gem-embed.json");
        helpOnClick(HelpTopic::helpGemEmbed);
        // One button serves every state, and the choice is made at the tap: a gem in the socket is
        // taken out, otherwise a socket is opened or recoloured. The captions set by the paint
        // methods have to follow the same test.
        onClick("btn_open", [this] { gemInSocket() ? takeOut() : openSocket(); });
        onClick("Image_select", [this] { chooseGem(); });
    }

    void onShow(const Route& route) override {
        equip_ = route.equip;
        paint();
    }

    int gemInSocket() const {
        // Only the first gem counts. 0 stands for an empty socket, both in paint and in the OffGem
        // command.
        const std::vector<int> gems = equip_.socketedGems();
        return gems.empty() ? 0 : gems.front();
    }

    void paint() {
        ui.setText("lbl_equipName", pieceName());
        UICommon::setEquipImg(cfg(), ui.image("item_img_main"), &equip_);
        const SocketColour colour = socketColour(equip_.sock1);
        const int gem = gemInSocket();
        // Without a socket the frame is plain white, whatever colour sock1 maps to.
        UICommon::setItemImg(
            cfg(), ui.image("item_img_0"), gem, 0,
            {.showName = false, .quality = equip_.sock == 0 ? Quality::white : colour.frame});
        ui.setVisible("Image_noSock", equip_.sock == 0);
        // Choosing a gem needs an open and empty socket. Visibility and touch follow the same
        // condition and have to change together.
        ui.setVisible("Image_select", equip_.sock != 0 && gem == 0);
        ui["Image_select"].setTouchable(equip_.sock != 0 && gem == 0);
        if (equip_.sock == 0)
            paintNoSocket();
        else if (gem == 0)
            paintEmptySocket(colour);
        else
            paintGem(gem, colour);
    }

    std::string pieceName() const {
        // Rounds the level up to the next multiple of 5, and to 5 at least: level 12 gives (12 +
        // 4) / 5 * 5 = 15, level 15 stays 15, and level 0 gives 5. The integer division does the
        // rounding.
        const int level =
            std::max(nameLevelStep, (equip_.lv + nameLevelStep - 1) / nameLevelStep * nameLevelStep);
        const EquipRow* row = cfg().cfg_equip.find(equip_.ceid);
        const std::string name = fmt::format("Lv {} {}", level, row ? row->ename : "");
        // The upgrade level is appended only when there is one, as in "+ 3".
        return equip_.uplv > 0 ? fmt::format("{} + {}", name, equip_.uplv) : name;
    }

    // Decides only which price the label names, one small hammer or 30 diamonds. The command does
    // not carry this choice.
    bool ownsHammer() const { return model().inventory.getItemCount(ItemId::copperHammer) > 0; }

    void paintNoSocket() {
        setAction(_TEXT("开孔"), "res/ui/button/btn_104.png");
        ui.setText("ug_name", _TEXT("点击开孔,改造装备")).setColor(UICommon::White);
        ui.setText("lbl_add", ownsHammer() ? _TEXT("需消耗1个小铜锤开孔") : _TEXT("需消耗30钻石开孔"));
    }

    void paintEmptySocket(const SocketColour& colour) {
        setAction(_TEXT("换孔"), "res/ui/button/btn_104.png");
        const bool known = *colour.gems != '\0';
        ui.setText("ug_name", known ? _TEXT("可镶嵌{1}宝石", _TEXT(colour.gems)) : "").setColor(colour.color);
        ui.setText("lbl_add", ownsHammer() ? _TEXT("需消耗1个小铜锤换孔") : _TEXT("需消耗30钻石换孔"));
    }

    void paintGem(int gem, const SocketColour& colour) {
        setAction(_TEXT("卸下"), "res/ui/button/btn_102.png");
        // A gem without an item row is shown by its id, with no description.
        const ItemRow* row = cfg().cfg_item.find(gem);
        ui.setText("ug_name", row ? row->name : std::to_string(gem)).setColor(colour.color);
        ui.setText("lbl_add", row ? row->desc : "");
    }

    void setAction(const std::string& caption, std::string_view face) {
        ui.button("btn_open").setTitle(caption).setFace(face);
    }

    // What is spent is the server's to choose; the reply names it.
    void openSocket() {
        // This reply carries only the socket count and the colour, so those two fields are patched
        // into the dialog's copy and the rest of the record stays as it was. The gem commands get
        // a whole record back instead.
        ask(command::OpenSock{equip_.eid}, [this](const command::OpenSock::Reply& reply) {
            equip_.sock = reply.sockets;
            equip_.sock1 = reply.colour;
            if (reply.spent.itemid != 0)
                messages().showMessageNode(
                    ui["btn_open"],
                    _TEXT("消耗{1}*{2}", cfg().getItemName(reply.spent.itemid), reply.spent.count),
                    UICommon::Gold, 25);
            storePiece(equip_);
        });
    }

    void chooseGem() {
        // Copied into the filter, so the chooser goes on listing gems of the colour the socket had
        // when it opened.
        const int colour = equip_.sock1;
        dialogs().showSubDialog(
            this,
            route::GemSelect{{
                .filter =
                    [colour](int item) { return ItemId::isGem(item) && ItemId::gemColour(item) == colour; },
                .onSelect = guard([this](int gem) { setGem(gem); }),
            }});
    }

    void setGem(int gem) {
        // The record in the reply replaces the dialog's copy whole; nothing is patched here.
        ask(command::OnGem{equip_.eid, gem}, [this](const auto& reply) { storePiece(reply.piece); });
    }

    void takeOut() {
        // The gem is read before the command goes out, because the ledger returns it to the bag by
        // this id. With 0 the ledger grants a count of 0.
        ask(command::OffGem{equip_.eid, gemInSocket()},
            [this](const auto& reply) { storePiece(reply.piece); });
    }

    // Takes the record by value, so openSocket can pass equip_ itself. The copy into equip_ has to
    // come before the move, or the dialog would keep a moved-from record. The inventory is updated
    // even when the dialog is no longer shown; only the repaint is skipped.
    void storePiece(EquipRecord piece) {
        equip_ = piece;
        model().inventory.updateEquip(std::move(piece));
        if (isShown())
            paint();
    }

    // Comes from the route and is renewed by storePiece; it is not looked up in the inventory
    // again.
    EquipRecord equip_;
};

} // namespace

void addGemEmbed(DialogManager& dialogs) {
    dialogs.add<GemEmbed>();
}

} // namespace kestrel
