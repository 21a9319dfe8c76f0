/*
 * Defines the name lists of the game data and the store's diamond packs. Each table is built from
 * a constant array, so constinit can hold: the tables are ready before any dynamic initialisation,
 * whatever the order of the source files. The lists are positional, so an entry's place is its
 * number.
 */
#include "model/FixedTables.h"

namespace kestrel {
namespace {

constexpr std::array typeNames{"武器", "头盔", "腰带", "靴子", "项链", "护腕", "戒指", "衣服"};
// The first eight follow EquipType; the ninth and tenth are the second bracer and ring, as in
// WearSlot.
constexpr std::array slotNames{"武器",  "头盔",  "腰带", "靴子",  "项链",
                               "护腕L", "戒指L", "衣服", "护腕R", "戒指R"};
// The gaps must stay: the ring is the fourteenth entry and would move up if one went.
constexpr std::array olderTypeNames{"武器", "副手", "头部", "", "胸部", "腰部", "腿部",
                                    "鞋子", "",     "手部", "", "项链", "",     "戒指"};
constexpr std::array jobNames{"勇士", "领袖", "魔法师"};
constexpr std::array suitNames{"水猴套装",         "阿穆特套装", "鸡蛇套装",  "贝希摩斯套装",
                               "卡特布莱帕斯套装", "人马怪套装", "狮鹫兽套装"};
constexpr std::array worldBossNames{"一阶鬼王", "二阶鬼王", "三阶鬼王", "四阶鬼王", "五阶鬼王",
                                    "六阶鬼王", "七阶鬼王", "八阶鬼王", "九阶鬼王", "十阶鬼王"};

} // namespace

constinit const NameTable FixedTables::cfg_equip_etype{typeNames};
constinit const NameTable FixedTables::cfg_equip_slot{slotNames};
constinit const NameTable FixedTables::cfg_equip_etype2{olderTypeNames};
constinit const NameTable FixedTables::cfg_jobs{jobNames};
constinit const NameTable FixedTables::cfg_suit_name{suitNames};
constinit const NameTable FixedTables::cfg_worldboss_name{worldBossNames};

// Sorted by price, not by productId: the cheapest pack is 1006.
std::vector<StorePack> FixedTables::cfg_ug_price() {
    return {
        {1.99, "130", _TEXT("130钻石"), 1006},    {2.99, "195", _TEXT("195钻石"), 1007},
        {4.99, "325", _TEXT("325钻石"), 1001},    {9.99, "650", _TEXT("650钻石"), 1002},
        {19.99, "1300", _TEXT("1300钻石"), 1003}, {49.99, "3250", _TEXT("3250钻石"), 1004},
        {99.99, "7000", _TEXT("7000钻石"), 1005},
    };
}

} // namespace kestrel
