// The mailbox: rewards to claim, notices and reports to read or delete, friends' messages to answer.
#include "contracts/club.h"
#include "contracts/country.h"
#include "contracts/social.h"
#include "core/TimeText.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/RichText.h"
#include "features/social/Commands.h"
#include "features/social/Social.h"
#include "model/Appearance.h"
#include "model/ConfigData.h"
#include "model/MailRecord.h"
#include "model/Model.h"
#include "ui/EmptyList.h"
#include "ui/ReportText.h"
#include "ui/Rewards.h"
#include "ui/Toolkit.h"

#include <fmt/format.h>

namespace kestrel {
namespace {

constexpr float textSize = 20;
constexpr Rgb labelColor{0, 204, 255};
constexpr Rgb amountColor = UICommon::Green;
constexpr Rgb messageColor = labelColor;

// A text taller than the template's room makes its row grow with it.
constexpr float roomForText = 104;
// A grown row is the text's height plus this. 104 + 41 is exactly 145, so growth starts where the
// least grown row ends; whoever changes one of the three numbers has to look at the other two.
constexpr float rowBesideText = 41;
constexpr float leastGrownRow = 145;

enum class MailButton { claim, view, reply, remove };

// Decides which buttons a mail's row offers. A mail without a kind gets none. A reward still
// holding attachments can only be claimed, not deleted, and one without them can only be deleted;
// a title can only be claimed.
std::vector<MailButton> buttonsOf(const MailRecord& mail) {
    if (!mail.kind)
        return {};
    switch (*mail.kind) {
    case MailKind::reward:
        return {mail.hasAttachments() ? MailButton::claim : MailButton::remove};
    case MailKind::title:
        return {MailButton::claim};
    case MailKind::fromFriend:
        return {MailButton::reply, MailButton::remove};
    case MailKind::teamBattle:
    case MailKind::generalsChallenge:
    case MailKind::throneContest:
        return {MailButton::view, MailButton::remove};
    }
    // Reached only by a kind whose value matches none of the cases above; its row then has no
    // buttons.
    return {};
}

void writeAttachments(ReportText& text, const ConfigData& cfg, const MailRecord& mail) {
    if (mail.ucoin > 0 || mail.ug > 0 || mail.us > 0 || mail.itemid > 0)
        text.say("可获奖励：\n", labelColor);
    if (mail.ucoin > 0)
        text.say("金币*", labelColor).add(std::to_string(mail.ucoin) + " ", amountColor);
    if (mail.ug > 0)
        text.say("钻石*", labelColor).add(std::to_string(mail.ug) + " ", amountColor);
    if (mail.us > 0)
        text.say("强化石*", labelColor).number(mail.us, amountColor);
    // The list is copied because the mail's single item, kept in itemid and count, goes in front
    // of it while the record stays const. With itemid 7, count 2 and a list holding 3 of item 9,
    // the text names item 7 twice over, then item 9 three times.
    std::vector<ItemCount> items = mail.items;
    if (mail.itemid > 0)
        items.insert(items.begin(), {mail.itemid, mail.count});
    for (const ItemCount& item : items)
        text.add(" " + _TEXT("{1}*", UICommon::itemName(cfg, item.itemid)), labelColor)
            .number(item.count, amountColor);
}

// An id that the title table lacks still gives a text: the number stands in for the name, the tips
// are left out and the colour is that of type 0. An id of 0 or less writes nothing.
void writeTitle(ReportText& text, const ConfigData& cfg, Whole titleId) {
    if (titleId <= 0)
        return;
    const TitleRow* title = cfg.cfg_chenghao.find(titleId);
    const TitleLook look = titleLook(title ? title->type : 0);
    text.say("恭喜您达成了新的称号-")
        .add((title ? title->name : std::to_string(titleId)) + "\n", look.nameColor)
        .add(title ? title->tips + "\n" : "", look.nameColor)
        .say("您可以在个人界面展示您的称号\n");
}

// Builds the text both for measuring a row and for painting it, so the two agree on what the row
// holds. A mail without a kind shows its own content, or a line asking for a newer game when that
// is empty.
Runs mailText(const ConfigData& cfg, const MailRecord& mail, double now) {
    ReportText text{.size = textSize};
    if (!mail.kind) {
        text.add(mail.mcontent.empty() ? _TEXT("这封邮件需要新版本的游戏才能查看") : mail.mcontent);
        return text.runs;
    }
    switch (*mail.kind) {
    case MailKind::reward:
        text.add(mail.mcontent + "\n");
        writeAttachments(text, cfg, mail);
        break;
    case MailKind::title:
        // The meaning of count depends on the kind: here it is the title's id, for a friend's mail
        // it is passed on as the player to answer, and for a team battle it selects the battle to
        // fetch.
        writeTitle(text, cfg, mail.count);
        break;
    case MailKind::fromFriend:
        // The mail's age in seconds, the present time less its ts, is what gets formatted; mtitle
        // holds the sender's name in this kind.
        text.add(_TEXT("在{1}前来自{2}的信息\n", UICommon::timeFormatMin(now - static_cast<double>(mail.ts)),
                       mail.mtitle))
            .add(mail.mcontent + "\n", messageColor);
        break;
    case MailKind::teamBattle:
    case MailKind::generalsChallenge:
    case MailKind::throneContest:
        text.add(mail.mcontent + "\n");
        break;
    }
    return text.runs;
}

// Works on its own copy of the mails that the route brought. A successful claim or deletion takes
// the mail out of that copy and lays all rows out again, without asking for the mailbox anew.
class Mail final : public Dialog<route::Mail> {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/mail.json");
        ui.setText("lbl_note", _TEXT("奖励领取后邮件将自动删除,系统自动清理7天前邮件"));
    }

    void onShow(const Route& route) override {
        shown_ = route.mails;
        showMails();
        ui.list("maillist").scrollToStart();
    }

    // Each row is built as it scrolls into view; its height is known before, from its text.
    void showMails() {
        // The heights are complete before the list gets its callbacks, as both callbacks look rows
        // up by index. Any change to shown_ must therefore be followed by this method, or an index
        // would meet another mail's height or make at() throw.
        heights_.clear();
        for (const MailRecord& mail : shown_)
            heights_.push_back(rowHeight(mail));
        ui.list("maillist")
            .showMixedRows(
                static_cast<int>(shown_.size()), [this](int index) { return heights_.at(index); },
                [this](int index) { return makeRow(shown_.at(index), heights_.at(index)); });
        showWhetherEmpty(ui, shown_.empty());
    }

    // A text taller than the template's room makes its row grow with it.
    float rowHeight(const MailRecord& mail) {
        // The measuring row is loaded at the first need and then reused for every mail.
        if (!measure_)
            measure_ = loadPart("res/ui/mail-item.json");
        // The width comes before the text, so that the text is measured in a row as wide as the
        // list.
        measure_->setWidth(ui.list("maillist").width());
        auto& text = dynamic_cast<RichText&>(WidgetDelegate(*measure_)["txt_content"]);
        text.setRuns(mailText(cfg(), mail, getSystemTime()));
        const float height = text.textSize().height;
        // A text 150 high gives a row of 150 + 41 = 191, while one of 80 fits the room of 104 and
        // keeps the template's own height.
        return height > roomForText ? std::max(height + rowBesideText, leastGrownRow) : measure_->height();
    }

    NodePtr makeRow(const MailRecord& mail, float height) {
        NodePtr rowNode = loadPart("res/ui/mail-item.json");
        // The mail's id makes the row's name distinct from those of its neighbours, and the height
        // is the one measured earlier, not taken again here.
        rowNode->setName(fmt::format("mail_{}", mail.mid)).setHeight(height);
        const WidgetDelegate row(*rowNode);
        paintKind(row, mail);
        row.richText("txt_content").setRuns(mailText(cfg(), mail, getSystemTime()));
        paintButtons(row, mail);
        return rowNode;
    }

    void paintButtons(const WidgetDelegate& row, const MailRecord& mail) {

        // All four controls exist in every row and get a handler; this list only decides which of
        // them can be seen. A new button needs an entry in the table below as well as a case in
        // press.
        const std::vector<MailButton> buttons = buttonsOf(mail);
        const auto shows = [&buttons](MailButton button) {
            return std::ranges::find(buttons, button) != buttons.end();
        };
        const std::pair<const char*, MailButton> controls[] = {{"btn_getreward", MailButton::claim},
                                                               {"btn_view", MailButton::view},
                                                               {"btn_friend", MailButton::reply},
                                                               {"btn_del", MailButton::remove}};
        for (const auto& [name, button] : controls) {
            row.setVisible(name, shows(button));
            // The handler holds its own copy of the mail, so it doesn't depend on shown_, whose
            // elements move or vanish when a row is removed.
            onClick(row[name], [this, mail, button] { press(mail, button); });
        }
    }

    void paintKind(const WidgetDelegate& row, const MailRecord& mail) const {
        row.setVisible("img_kind", mail.kind.has_value());
        if (mail.kind)
            row.image("img_kind")
                .setPicture(fmt::format("res/ui/mail/kind_{}.png", static_cast<int>(*mail.kind)));
        // An empty kind compares unequal to reward, so a mail without a kind needs no check of its
        // own here.
        row.setVisible("img_attached", mail.kind == MailKind::reward && mail.hasAttachments());
    }

    void press(const MailRecord& mail, MailButton button) {
        switch (button) {
        case MailButton::claim:
            return claim(mail.mid);
        case MailButton::view:
            return view(mail);
        case MailButton::reply:
            // For a friend's mail, count and mtitle are the player to write to and his name.
            return dialogs().showDialog(route::FriendMail{mail.count, mail.mtitle});
        case MailButton::remove:
            return remove(mail.mid);
        }
    }

    void removeRow(Whole mid) {
        // Erasing by id rather than by index matters because rows may have shifted between the
        // click and the reply. When no mail has that id, the list isn't rebuilt.
        if (std::erase_if(shown_, [mid](const MailRecord& mail) { return mail.mid == mid; }) > 0)
            showMails();
    }

    // The row goes when the reply arrives, not at the click, so a mail stays listed while its
    // deletion is still pending.
    void remove(Whole mid) {
        ask(command::DelMail{mid}, [this, mid](const Done&) {
            removeRow(mid);
            toast(_TEXT("删除成功"));
        });
    }

    void claim(Whole mid) {
        // No delete command follows a claim: as the note in the dialog says, a claimed mail is
        // removed by itself, so only the row has to go.
        ask(command::GetMailReward{mid}, [this, mid](const command::GetMailReward::Reply& reply) {
            removeRow(mid);
            announce(reply);
        });
    }

    // The ledger has credited every entry, also one that no table knows.
    void announce(const command::GetMailReward::Reply& reply) {
        if (reply.diamonds > 0)
            toast(_TEXT("获得钻石 *") + std::to_string(reply.diamonds));
        if (reply.gold > 0) {
            toast(_TEXT("获得金币 *") + std::to_string(reply.gold));
            sound().playEffect("changequip");
        }
        if (reply.stones > 0)
            toast(_TEXT("获得强化石 *") + std::to_string(reply.stones));
        // Equipment and plain items take their names from different lookups, and the equip flag
        // chooses between them.
        for (const RewardEntry& reward : reply.items) {
            const std::string name =
                reward.equip ? UICommon::rewardName(cfg(), reward) : UICommon::itemName(cfg(), reward.itemid);
            toast(_TEXT("获得物品 {1} *{2}", name, reward.count));
        }
    }

    void view(const MailRecord& mail) {
        // A mail without a kind is treated as a reward here, which falls to the default and opens
        // nothing.
        switch (mail.kind.value_or(MailKind::reward)) {
        case MailKind::generalsChallenge:
            return viewEvent<route::CvcRegicide>(command::GetVsKingInfo{});
        case MailKind::throneContest:
            return viewEvent<route::CvcCourse>(command::GetKvkInfo{});
        case MailKind::teamBattle:
            return ask(command::GetGvgbattle{mail.count}, [this](const command::GetGvgbattle::Reply& reply) {
                dialogs().showDialog(route::GvgResult{reply.rounds, reply.teamId});
            });
        default:
            return;
        }
    }

    // The event's dialog reads every status but 0, which says why there is nothing to see.
    template <class EventRoute, class Command>
    void viewEvent(const Command& report) {
        // Both event commands are answered with the same EventInfo, so only the command and the
        // dialog's route differ; the payload is handed on unread.
        ask(report,
            [this](const command::EventInfo& reply) { dialogs().showDialog(EventRoute{reply.payload}); });
    }

    // The mails of the rows, in their order, and the height of each row.
    std::vector<MailRecord> shown_;
    std::vector<float> heights_;
    // A row that is never shown, in which a mail's text is measured.
    NodePtr measure_;
};

} // namespace

void addMail(DialogManager& dialogs) {
    dialogs.add<Mail>();
}

} // namespace kestrel
