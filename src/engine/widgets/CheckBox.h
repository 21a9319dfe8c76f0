#pragma once

#include "engine/widgets/Image.h"

namespace kestrel {

// A box that a click ticks or clears, before its click handler runs.
class CheckBox : public Image {
public:
    explicit CheckBox(Assets& assets);

    std::string_view kind() const override { return "checkBox"; }

    CheckBox& setMark(std::string picture);
    bool checked() const { return checked_; }
    CheckBox& setChecked(bool checked);

    void draw(const Painter& painter) override;

protected:
    NodePtr copy() const override { return std::make_shared<CheckBox>(*this); }
    void clicked() override { checked_ = !checked_; }

private:
    std::string mark_;
    bool checked_ = false;
};

} // namespace kestrel
