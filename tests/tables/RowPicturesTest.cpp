#include "model/Appearance.h"
#include "tests/tables/PackagedTables.h"

#include <gtest/gtest.h>

namespace kestrel {
namespace {

TEST(RowPictures, AreAllInThePackage) {
    const ConfigData cfg = packagedTables();
    std::set<std::string> pictures = {"res/equip/0.png"};
    const auto addIcons = [&](std::string_view folder, const auto& rows) {
        for (const auto& row : rows)
            pictures.insert(fmt::format("res/{}/{}.png", folder, row.picindex));
    };
    addIcons("item", cfg.cfg_item);
    addIcons("equip", cfg.cfg_equip);
    addIcons("skill", cfg.cfg_skill);
    addIcons("petsoul", cfg.cfg_pet);
    // Many screens name an item's picture by its id.
    for (const ItemRow& item : cfg.cfg_item)
        EXPECT_EQ(item.picindex, item.itemid);
    for (const MountRow& mount : cfg.cfg_horse)
        pictures.insert(fmt::format("res/riding/0{}.png", mount.hlv));
    for (const TitleRow& title : cfg.cfg_chenghao)
        pictures.insert(titleLook(title.type).badge);

    for (const std::string& picture : pictures)
        EXPECT_TRUE(std::filesystem::is_regular_file(installedPackage() / picture)) << picture;
}

} // namespace
} // namespace kestrel
