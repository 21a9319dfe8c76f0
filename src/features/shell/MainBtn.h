/*
 * Declares the bottom bar, which is both a View with a layout of its own and the MainBtn contract
 * through which other modules reach its dots, its guide marks and its visibility.
 */
#pragma once

#include "contracts/shell.h"
#include "ui/View.h"

namespace kestrel {

// The five buttons that switch between the main screens, with their dots and guide marks.
class BottomBar final : public View, public MainBtn {
public:
    using View::View;

    void create() override;

    Node& widget(std::string_view name) override { return ui[name]; }
    void setVisible(bool visible) override { root().setVisible(visible); }

    void checkMaxBag() override;
    // The count serves only as a switch: 1 and 5 show the same dot, 0 hides it.
    void setNewEquip(int count) override { ui.setVisible("img_new_equip", count > 0); }
    void setNewPartnerEquip(int count) override { ui.setVisible("img_new_hire", count > 0); }

    void setGuideIcon(std::string_view mark) override;
    bool checkGuideIcon(std::string_view mark) override;
    void removeGuideIcon(std::string_view mark) override;

private:
    void openMainPage();
    void openCharacter();
    void openBag();
    void openMercenaries();
    void openBattle();

    void lightCurrentButton();
    void pointOutBetterPiece(int wearer);
    Node* buttonOf(std::string_view mark) const;
};

} // namespace kestrel
