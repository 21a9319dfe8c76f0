/*
 * Translates a unit's picture number into the name of its body sheet, and gives the picture
 * numbers of heroes and mercenaries. A picture number is the prefix plus a key, and the key is
 * looked up first among pictures with a sheet of their own, then among bosses that borrow a
 * monster's sheet. allPictures lists the same two tables, so whatever it returns is accepted by
 * getAniIndex.
 */
#include "model/battle/RoleAnimationConfig.h"

#include "engine/base/Error.h"

#include <algorithm>

namespace kestrel::RoleAnimationConfig {
namespace {

constexpr int prefix = 10000;
constexpr int firstHero = 13001;
constexpr int lastHero = 13006;
constexpr int firstMercenary = 14001;
constexpr int jobCount = 3;
constexpr int male = 1;

// Both ends belong to the range.
struct Keys {
    int first;
    int last;
};

// Monsters, heroes and mercenaries: each has the sheet of its own number.
constexpr Keys ownSheets[] = {{1, 3},   {11, 11}, {19, 22}, {24, 25},  {28, 31},     {33, 35},
                              {40, 40}, {42, 44}, {49, 49}, {51, 51},  {55, 59},     {62, 83},
                              {87, 87}, {90, 91}, {93, 94}, {96, 106}, {3001, 3006}, {4001, 4003}};

// key is without the prefix, while monsterSheet is a full sheet number. Bosses may share a sheet,
// as 515 and 520 do.
struct Boss {
    int key;
    int monsterSheet;
};

constexpr Boss bosses[] = {
    {501, 10105}, {502, 10021}, {504, 10025}, {510, 10051}, {511, 10057}, {512, 10058}, {513, 10059},
    {515, 10082}, {517, 10078}, {519, 10080}, {520, 10082}, {525, 10091}, {527, 10093}, {528, 10094},
    {530, 10096}, {531, 10097}, {532, 10098}, {533, 10099}, {534, 10100}, {535, 10101}, {536, 10102},
    {537, 10103}, {538, 10104}, {539, 10105}, {540, 10106}, {541, 10067}, {542, 10020}, {543, 10024},
};

int sheetNumber(int picIndex) {
    if (picIndex > 0) {
        // Picture 13005 has key 3005, lies in 3001 to 3006 and keeps its number; picture 10515 has
        // key 515 and is drawn with sheet 10082.
        const int key = picIndex - prefix;
        if (std::ranges::any_of(ownSheets,
                                [key](Keys keys) { return key >= keys.first && key <= keys.last; }))
            return picIndex;
        if (const Boss* boss = std::ranges::find(bosses, key, &Boss::key); boss != std::end(bosses))
            return boss->monsterSheet;
    }
    throw Error("wrong role picIndex: {}", picIndex);
}

} // namespace

std::string getAniIndex(int picIndex, int horse) {
    const std::string_view form = horse <= 0 ? "" : hasWings(horse) ? "_f" : "_q";
    return fmt::format("{}{}", sheetNumber(picIndex), form);
}

std::optional<int> getHeroAniIndex(int job, int sex) {
    if (job <= 0)
        return std::nullopt;
    if (job > jobCount)
        throw Error("no hero picture for job {}", job);
    // Each job takes two numbers, male first: job 2 with a female figure gives 13001 + 2 + 1 =
    // 13004.
    return firstHero + 2 * (job - 1) + (sex == male ? 0 : 1);
}

// The job is not checked here. Jobs 1 to 3 give 14001 to 14003, which are the mercenary numbers in
// the table.
int getMercenaryAniIndex(int job) {
    return firstMercenary + job - 1;
}

bool isHeroAniIndex(int picIndex) {
    return picIndex >= firstHero && picIndex <= lastHero;
}

bool hasWings(int horse) {
    return horse == 9 || horse == 10;
}

std::vector<int> allPictures() {
    std::vector<int> pictures;
    for (const Keys keys : ownSheets)
        for (int key = keys.first; key <= keys.last; ++key)
            pictures.push_back(prefix + key);
    // Adds the boss's own number, not the sheet it borrows, since callers pass picture numbers to
    // getAniIndex.
    for (const Boss& boss : bosses)
        pictures.push_back(prefix + boss.key);
    return pictures;
}

} // namespace kestrel::RoleAnimationConfig
