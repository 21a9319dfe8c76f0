/*
 * Declares the call that installs the whole shop, and the functions it uses to register the shop's
 * views.
 */
#pragma once

namespace kestrel {

class DialogManager;
class ScreenManager;
struct Game;

void installShop(Game& game);

void addShopUI(ScreenManager& screens);
void addShopBuyCoin(DialogManager& dialogs);
void addCharge(DialogManager& dialogs);
void addVipMonthcard(DialogManager& dialogs);
void addVip(DialogManager& dialogs);

} // namespace kestrel
