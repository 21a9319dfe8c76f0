#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/RichText.h"

namespace kestrel {

class BitmapLabel;
class TextInput;

// Reaches the controls of a view or a list row by name. A missing one throws with its name.
class WidgetDelegate {
public:
    WidgetDelegate() = default;
    WidgetDelegate(Node& root) : root_(root.shared_from_this()) {}

    explicit operator bool() const { return root_ != nullptr; }
    Node& nativeUI() const;
    operator Node&() const { return nativeUI(); }

    Node& operator[](std::string_view name) const { return nativeUI().get(name); }
    Label& label(std::string_view name) const;
    BitmapLabel& bitmapLabel(std::string_view name) const;
    RichText& richText(std::string_view name) const;
    Image& image(std::string_view name) const;
    Button& button(std::string_view name) const;
    CheckBox& checkBox(std::string_view name) const;
    ProgressBar& bar(std::string_view name) const;
    TextInput& input(std::string_view name) const;
    ScrollView& scroll(std::string_view name) const;
    ListView& list(std::string_view name) const;

    // Of a label, a bitmap label, a button or an input.
    Node& setText(std::string_view name, std::string text) const;
    Node& setText(std::string_view name, std::int64_t number) const;
    Node& setVisible(std::string_view name, bool visible) const { return (*this)[name].setVisible(visible); }

private:
    NodePtr root_;
};

} // namespace kestrel
