#pragma once

#include "features/country/KnockoutCommands.h"
#include "model/User.h"
#include "ui/Toolkit.h"
#include "ui/WidgetDelegate.h"

#include <string_view>
#include <vector>

namespace kestrel {

class Label;

// The eight bonus labels named by a pattern such as "lbl_attr{}", numbered from 1.
void paintCheerBonuses(const WidgetDelegate& ui, std::string_view pattern, const CheerBonusList& bonuses);
// Green where a bonus fell, white where it held, red where it rose.
void recolourCheerBonuses(const WidgetDelegate& ui, std::string_view pattern, const CheerBonusList& before,
                          const CheerBonusList& after);
// The free cheers left, or the gold that the next one costs.
void paintFreeCheers(Label& label, int cheersUsed, int level);

// Where a cheer shows: the button it rises from, the label sets it recolours and the set it writes.
struct CheerLabels {
    std::string_view button;
    std::vector<std::string_view> recoloured;
    std::string_view written;
};

// The cheering of an event's dialog: the first cheers free, then for gold, whose price is asked once in a
// login, on the first paid cheer; the view keeps its flag, and is built once in a login.
template <class Base, class Cheer>
class Cheering : public Base {
protected:
    using Base::Base;

    void showCheers(int cheersUsed, const CheerBonusList& bonuses, std::string_view written) {
        cheersUsed_ = cheersUsed;
        bonuses_ = bonuses;
        paintFreeCheers(this->ui.label("lbl_freeNum"), cheersUsed_, this->user().ulv);
        paintCheerBonuses(this->ui, written, bonuses_);
    }

    void cheer(const CheerLabels& labels) {
        Cheer command;
        command.level = this->user().ulv;
        command.cheersUsed = cheersUsed_;
        command.confirm = command.paid() && askFirst_;
        if (command.confirm)
            askFirst_ = false;
        this->ask(command, [this, labels, command](const CheerBonusList& after) {
            this->messages().showMessageNode(this->ui[labels.button], cheeredText(command), UICommon::Gold,
                                             floatingTextSize);
            ++cheersUsed_;
            paintFreeCheers(this->ui.label("lbl_freeNum"), cheersUsed_, this->user().ulv);
            for (const std::string_view pattern : labels.recoloured)
                recolourCheerBonuses(this->ui, pattern, bonuses_, after);
            bonuses_ = after;
            paintCheerBonuses(this->ui, labels.written, bonuses_);
        });
    }

private:
    static constexpr float floatingTextSize = 20;

    static std::string cheeredText(const command::CheerOrder& cheer) {
        return cheer.paid() ? _TEXT("-{1}金币", cheerPrice(cheer.level)) : _TEXT("免费");
    }

    int cheersUsed_ = 0;
    CheerBonusList bonuses_;
    bool askFirst_ = true;
};

} // namespace kestrel
