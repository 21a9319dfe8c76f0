#pragma once

#include "ui/View.h"

namespace kestrel {

// The character screen's page of the mount: its picture and attributes, riding, and the way to advancing it.
class MountView final : public View {
public:
    MountView(Game& context, Node& page, Callback redrawScreen);

    void create() override;
    // Reads the mount from the server, and then has the screen redrawn.
    void reload();
    void paint();
    void toastLocked() const;

private:
    void SetHorse();
    void advance();

    Callback redrawScreen_;
};

} // namespace kestrel
