#include "features/country/Steal.h"

#include "core/Lang.h"
#include "features/country/StealCommands.h"
#include "model/TheftRules.h"
#include "ui/Colors.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr int guardView = 1;
// The pictures of the boxes are the gifts after the first four.
constexpr int boxPictureBase = 4;

// The diamond box's purple, lightened to read on the dark panels.
constexpr Rgb diamondColor{186, 110, 240};

struct BoxLook {
    const char* name;
    Rgb color;
    std::array<const char*, 3> contents;
};

// The diamond box's name has a key of its own, which reads as the bare word does, since other texts join that
// word to a count.
constexpr std::array boxLooks{
    BoxLook{"白银", {124, 252, 0}, {"坐骑进阶石*1", "技能书*1", "勋章牌*1"}},
    BoxLook{"黄金", {0, 191, 255}, {"神器碎片*1 坐骑进阶石*1", "神器碎片*1 勋章牌*1", "神器碎片*1 技能书*1"}},
    BoxLook{"钻石级", diamondColor, {"神器碎片*1 坐骑进阶石*1 勋章牌*1 技能书*1", "", ""}},
};

const BoxLook* lookOf(int kind) {
    return theft::isBox(kind) ? &boxLooks.at(kind - 1) : nullptr;
}

ThiefEntry thiefOf(const Value& entry) {
    return {.uid = entry["uid"].whole(),
            .uname = entry["uname"].text(),
            .ulv = entry["ulv"].integer(),
            .ujob = entry["ujob"].integer(),
            .sex = entry["sex"].integer(),
            .type = entry["type"].integer()};
}

ThiefRecord recordOf(const Value& record) {
    const int kind = record["type"].integer();
    // A diamond box has only one variant, whatever the record says.
    const int variant = kind == static_cast<int>(theft::BoxKind::diamond) ? 1 : record["type2"].integer();
    return {.times = record["times"].integer(),
            .box = {kind, variant},
            .boxleft = record["boxleft"].whole(),
            .homeleft = record["homeleft"].whole(),
            .isdie = record["isdie"].integer(),
            .isget = record["isget"].integer()};
}

} // namespace

std::string StealBox::name() const {
    const BoxLook* look = lookOf(kind);
    return look ? _TEXT(look->name) : std::to_string(kind);
}

Rgb StealBox::color() const {
    const BoxLook* look = lookOf(kind);
    return look ? look->color : UICommon::White;
}

std::string StealBox::picture() const {
    return present() ? fmt::format("res/item/gift{}.png", kind + boxPictureBase) : "res/equip/0.png";
}

std::string StealBox::contents() const {
    const BoxLook* look = lookOf(kind);
    if (!look || variant < 1 || variant > theft::variantsOf(kind))
        return "";
    return _TEXT(look->contents.at(variant - 1));
}

StealState StealState::from(const Value& reply) {
    StealState state{.guarding = reply[2].integer() == guardView, .cid = reply[4].whole(), .reply = reply};
    if (state.guarding) {
        state.thieves = reply[3].listOf(thiefOf);
        state.times = reply[5]["times"].integer();
    } else {
        state.own = recordOf(reply[3]);
        state.times = state.own.times;
    }
    return state;
}

QueuedAttack attackOf(const Value& entry) {
    return {entry["logid"].whole(), entry["uname"].text()};
}

int progressOf(Whole secondsLeft, Whole length) {
    const Whole left = std::clamp<Whole>(secondsLeft, 0, length);
    return static_cast<int>((length - left) * 100 / length);
}

namespace command {

RandBox::Reply RandBox::read(const ReplyReader& reply) {
    if (reply[1].integer() == statusSearching)
        return {.secondsLeft = reply[2].whole()};
    const int kind = reply[2].integer();
    const int variant = kind == static_cast<int>(theft::BoxKind::diamond) ? 1 : reply[3].integer();
    return {.box = StealBox{kind, variant}};
}

} // namespace command
} // namespace kestrel
