/*
 * A mount page that draws into a node it is given and asks its owner to redraw through a callback.
 */
#pragma once

#include "contracts/mount.h"
#include "ui/View.h"

namespace kestrel {

class MountView final : public View, public MountPage {
public:
    MountView(Game& context, Node& page, Callback redrawScreen);

    void create() override;
    void reload() override;
    void paint() override;
    void toastLocked() const override;

private:
    void SetHorse();
    void advance();

    Callback redrawScreen_;
};

} // namespace kestrel
