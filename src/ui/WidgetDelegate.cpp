/*
 * Finds the controls of a layout by name and type, and sets a text without the caller knowing the
 * kind of control. Lookups go through nativeUI(), which throws until a root is set, so an empty
 * delegate fails with a message rather than on a null pointer. The delegate shares ownership of
 * its root, which keeps the layout alive as long as a copy of the delegate exists.
 */
#include "ui/WidgetDelegate.h"

#include "engine/base/Error.h"
#include "engine/widgets/BitmapLabel.h"
#include "engine/widgets/TextInput.h"

namespace kestrel {

Node& WidgetDelegate::nativeUI() const {
    if (!root_)
        throw Error("No layout has been loaded");
    return *root_;
}

Label& WidgetDelegate::label(std::string_view name) const {
    return nativeUI().get<Label>(name);
}

BitmapLabel& WidgetDelegate::bitmapLabel(std::string_view name) const {
    return nativeUI().get<BitmapLabel>(name);
}

RichText& WidgetDelegate::richText(std::string_view name) const {
    return nativeUI().get<RichText>(name);
}

Image& WidgetDelegate::image(std::string_view name) const {
    return nativeUI().get<Image>(name);
}

Button& WidgetDelegate::button(std::string_view name) const {
    return nativeUI().get<Button>(name);
}

CheckBox& WidgetDelegate::checkBox(std::string_view name) const {
    return nativeUI().get<CheckBox>(name);
}

ProgressBar& WidgetDelegate::bar(std::string_view name) const {
    return nativeUI().get<ProgressBar>(name);
}

TextInput& WidgetDelegate::input(std::string_view name) const {
    return nativeUI().get<TextInput>(name);
}

ScrollView& WidgetDelegate::scroll(std::string_view name) const {
    return nativeUI().get<ScrollView>(name);
}

ListView& WidgetDelegate::list(std::string_view name) const {
    return nativeUI().get<ListView>(name);
}

Node& WidgetDelegate::setText(std::string_view name, std::string text) const {
    // A missing name throws here, before any kind is tried.
    Node* widget = &(*this)[name];
    if (auto* pressable = dynamic_cast<Button*>(widget))
        return pressable->setTitle(std::move(text));
    if (auto* digits = dynamic_cast<BitmapLabel*>(widget))
        return digits->setText(std::move(text));
    if (auto* field = dynamic_cast<TextInput*>(widget))
        return field->setText(text);
    // Whatever is none of the three kinds above is looked up again as a Label.
    return label(name).setText(std::move(text));
}

Node& WidgetDelegate::setText(std::string_view name, std::int64_t number) const {
    // Digits are written without grouping: 1234567 becomes "1234567".
    return setText(name, std::to_string(number));
}

} // namespace kestrel
