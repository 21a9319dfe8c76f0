// The friends dialog: the friend list with the private chat, the requests that wait, and the search.
#include "contracts/shell.h"
#include "contracts/social.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "features/social/Commands.h"
#include "features/social/FriendLines.h"
#include "features/social/FriendRows.h"
#include "features/social/Friends.h"
#include "features/social/Social.h"
#include "ui/EmptyList.h"
#include "ui/PlayerCard.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

namespace kestrel {
namespace {

// The values are the positions of the panels handed to tabs_.wire in create, so the two must
// change together.
enum Page { friendsPage = 0, requestsPage = 1, searchPage = 2 };

// Counted in characters, not bytes. The toasts in send spell out this limit and the gap below in
// their text, so a new value here needs new texts there.
constexpr std::size_t longestMessage = 50;
constexpr double sendGapSeconds = 2;

constexpr Rgb countColor{255, 215, 0};
constexpr Rgb fullCountColor{155, 0, 0};
constexpr Rgb selectedNameColor{226, 202, 255};
constexpr Rgb onLineColor{0, 255, 0};
constexpr auto rowPicture = "res/ui/button2/btn_58.png";
constexpr auto selectedRowPicture = "res/ui/button2/btn_59.png";

// Holds only what is on screen: the lists, the selection, the conversations and the due times are
// kept in Friends and outlast the dialog. It is also the FriendView that Friends looks up when a
// private message arrives, and it is then called back through appendLine or refreshFriendList.
class Friend final : public Dialog<route::Friend>, public FriendView {
    using Dialog::Dialog;

    void create() override {
        loadLayout("res/ui/friend.json");
        tabs_.wire(game, ui["tabs"], {&ui["pnl_friends"], &ui["pnl_req"], &ui["pnl_find"]},
                   [this](int page) { openTab(page); });
        onClick("btn_send", [this] { send(); });
        onClick("btn_search", [this] { search(); });
        onClick("btn_info", [this] { showSelectedCard(); });
        onClick("btn_chenghao", [this] { toast(_TEXT("成就系统暂未开启")); });
        onClick("btn_del", [this] { askToDelete(); });
        onClick("btn_close", [this] {
            hideMainMarker();
            close();
        });
    }

    void onShow(const Route& route) override {
        friends().opened();
        const MainUI* main = screens().find<MainUI>();
        ui.setVisible("img_new_req", main && main->isNewFriend);
        hideMainMarker();
        // Draws at once what the route brought, or else the list that is kept. The switchTo below
        // may still fetch, because taking a list does not move the time at which the next one is
        // due.
        if (route.reply.succeeded())
            showFriendList(command::FriendListPage::from(route.reply));
        else
            showFriendList();
        switchTo(friendsPage);
    }

    // Reached when a friend's message has come in; the rebuild fills the conversation again from
    // the stored lines, the new one among them.
    void refreshFriendList() override { rebuildFriendList(); }

    // Reached for the user's own message once it has come back, and only while the player it went
    // to is selected.
    void appendLine(const FriendChatLine& line) override {
        conversation_.append(ui.scroll("scv_say"), friendLineRuns(game, line));
    }

    Friends& friends() const { return contract<Friends>(); }

    void hideMainMarker() const {
        if (MainUI* main = screens().find<MainUI>())
            main->widget("img_new_friend").setVisible(false);
    }

    void openTab(int page) {
        if (page == friendsPage) {
            // Has to come before switchTo: a change of page marks the kept data for repainting,
            // and without that mark the rebuild would leave the panel as it was. The search page
            // keeps no data, so neither branch takes it.
            friends().showPage(FriendPage::friends);
            switchTo(friendsPage);
        } else if (page == requestsPage) {
            friends().showPage(FriendPage::requests);
            // The flag in the main screen goes too, or the next onShow would light the mark again
            // for requests already looked at.
            if (MainUI* main = screens().find<MainUI>())
                main->isNewFriend = false;
            ui.setVisible("img_new_req", false);
            switchTo(requestsPage);
        }
    }

    void switchTo(int page) {
        tabs_.show(page);
        const double now = getSystemTime();
        if (page == friendsPage) {
            // Not a mere question: a yes also sets the next due time, so it may be asked only
            // where the fetch follows. The same holds for requestListDue.
            if (friends().friendListDue(now))
                fetchFriendList();
            else
                rebuildFriendList();
        } else if (friends().requestListDue(now)) {
            ask(command::FriendReqlist{}, [this](const command::FriendReqlist::Reply& reply) {
                friends().takeRequests(reply.requests);
                paintRequests();
            });
        } else {
            paintRequests();
        }
    }

    void fetchFriendList() {
        ask(command::FriendList{}, [this](const command::FriendList::Reply& reply) {
            showFriendList(command::FriendListPage::from(reply.payload));
        });
    }

    // The list that has come, or the one kept where none has.
    void showFriendList(const std::optional<command::FriendListPage>& reply = std::nullopt) {
        // A reply can come after the player has gone to another tab. Taking the list sets the kept
        // page to friends, so the tab is brought along to match it.
        tabs_.show(friendsPage);
        if (reply) {
            friends().takeFriendList(reply->friends);
            const auto count = static_cast<Whole>(reply->friends.size());
            // A count at or above the limit is full: 30 of 30 is shown in the full colour, 29 of
            // 30 is not. Without a reply the label keeps its former text, as the limit is not
            // stored.
            const bool full = count >= reply->limit;
            ui.setText("lbl_count", full ? _TEXT("好友数：{1}/{2}(到达好友上限)", count, reply->limit)
                                         : _TEXT("好友数：{1}/{2}", count, reply->limit))
                .setColor(full ? fullCountColor : countColor);
        }
        // Asked for first, because rebuildFriendList does nothing unless takeRepaint agrees.
        friends().repaint();
        rebuildFriendList();
    }

    void rebuildFriendList() {
        if (!friends().takeRepaint())
            return;
        // Comes before the painting, since the rows take their picture and colour from the
        // selection and the conversation is filled for it. A selected player who has left the list
        // gives way to the first friend.
        friends().keepSelectionListed();
        paintFriends();
        ui.list("list_friend").scrollToStart();
        refillConversation();
    }

    void paintFriends() {
        ui.list("list_friend")
            .showRows(friends().friendList(),
                      [this](Node& row, const FriendRecord& record) { paintFriend(row, record); });
        showWhetherEmpty(ui["pnl_friends"], friends().friendList().empty(),
                         {"btn_send", "btn_info", "btn_del"});
    }

    void paintFriend(Node& row, const FriendRecord& record) {
        const Whole uid = record.player.uid;
        const bool selected = uid == friends().selected();
        const WidgetDelegate cells(row);
        // Selecting a friend clears the mark kept in Friends but not the isNew of his record, so
        // tapped_ is needed to keep the mark hidden once another friend is selected.
        cells.setVisible("img_new", friends().hasNewMessages(record) && !selected && !tapped_.contains(uid));
        cells.image("img_row").setPicture(selected ? selectedRowPicture : rowPicture);
        // The selection wins over being on line: a selected friend has the selected colour either
        // way.
        const Rgb nameColor = selected                                 ? selectedNameColor
                              : record.tsleft < Friends::onLineSeconds ? onLineColor
                                                                       : UICommon::White;
        cells.setText("lbl_name", record.player.uname).setColor(nameColor);
        // The handler keeps its own uid and name, because the record belongs to a list that may be
        // replaced before the tap.
        onClick(row, [this, uid, name = record.player.uname] { tapFriend(uid, name); });
    }

    void tapFriend(Whole uid, const std::string& name) {
        tapped_.insert(uid);
        // A tap on the friend already selected leaves the conversation and its scroll position
        // alone; only the rows are painted again.
        if (uid != friends().selected()) {
            friends().select(uid, name);
            refillConversation();
        }
        paintFriends();
    }

    void refillConversation() {
        conversation_.clear(ui.scroll("scv_say"));
        // A uid of 0 means that nobody is selected, and the view then stays empty.
        if (const Whole uid = friends().selected(); uid != 0)
            for (const FriendChatLine& line : friends().conversation(uid))
                conversation_.append(ui.scroll("scv_say"), friendLineRuns(game, line));
    }

    void send() {
        TextInput& box = ui.input("input_say");
        const std::string text = box.text();
        auto& chat = contract<ChatContract>();
        if (friends().selected() == 0)
            return toast(_TEXT("请先选择聊天好友"));
        if (!chat.connected())
            return toast(_TEXT("聊天未开启，请在聊天设置内进行开启"));
        if (text.empty())
            return toast(_TEXT("聊天消息不能为空！ "));
        if (countCharacters(text) > longestMessage)
            return toast(_TEXT("发言字数超过50字"));
        // Must be the last check, because a yes records the time of sending. Asked earlier, it
        // would let an empty or overlong text start the wait of two seconds.
        if (!friends().maySendAt(engine().clock.steady(), sendGapSeconds))
            return toast(_TEXT("发言过快，请隔2秒再发送"));
        // The line is not added to the conversation here: it is shown when the message comes back
        // through Friends::getNewFriendMsg.
        chat.sendPrivateMsg(friends().selected(), text);
        box.setText("");
    }

    void search() {
        const std::string text = ui.input("input_find").text();
        if (text.empty())
            return toast(_TEXT("名字或者ID不能为空！ "));
        const auto show = [this](const command::SelectByUid::Reply& reply) {
            ui.list("item_list_find")
                .showRows(std::vector{reply.found},
                          [this](Node& row, const FriendRecord& record) { paintFound(row, record); });
        };
        // A text that reads as a number other than 0 is taken for an id, anything else for a name:
        // "123" is sent with SelectByUid, "abc" and "0" with SelectByName.
        if (const std::optional<Whole> uid = typedId(text))
            ask(command::SelectByUid{*uid}, show);
        else
            ask(command::SelectByName{text}, show);
    }

    // The row's own handlers hold it weakly: a row that held itself would never be freed.
    void paintFound(Node& row, const FriendRecord& record) {
        const WidgetDelegate cells(row);
        paintFoundPlayer(cells, record);
        onClick(cells["btn_add"], [this, shown = row.weak_from_this(), uid = record.player.uid] {
            ask(command::ReqFriend{uid}, [this, shown](const Done&) {
                toast(_TEXT("申请好友成功"));
                answered(shown, "pnl_add", _TEXT("已申请"));
            });
        });
    }

    void paintRequests() {
        // Coming back from the friends page passes here, as showPage has marked the change;
        // otherwise the rows stay, with the answers already written on them.
        if (!friends().takeRepaint())
            return;
        ui.list("item_list").showRows(friends().requests(), [this](Node& row, const FriendRecord& record) {
            paintRequest(row, record);
        });
        showWhetherEmpty(ui["pnl_req"], friends().requests().empty());
        ui.list("item_list").scrollToStart();
    }

    void paintRequest(Node& row, const FriendRecord& record) {
        const WidgetDelegate cells(row);
        paintFriendRequest(cells, record, getSystemTime());
        const Whole uid = record.player.uid;
        onClick(cells["btn_accept"], [this, shown = row.weak_from_this(), uid] {
            ask(command::AddFriend{uid}, [this, shown](const Done&) {
                toast(_TEXT("接受成功"));
                answered(shown, "pnl_answer", _TEXT("已接受"));
                friends().accepted();
            });
        });
        onClick(cells["btn_reject"], [this, shown = row.weak_from_this(), uid] {
            ask(command::DelReqFriend{uid}, [this, shown](const Done&) {
                toast(_TEXT("拒绝成功"));
                answered(shown, "pnl_answer", _TEXT("已拒绝"));
            });
        });
    }

    // The reply may come when the list has been filled anew and the row freed. The lock then gives
    // null and nothing is painted, while the caller's toast still tells the result.
    static void answered(const std::weak_ptr<Node>& shown, const char* buttons, const std::string& answer) {
        if (const NodePtr node = shown.lock())
            showAnswered(WidgetDelegate(*node), buttons, answer);
    }

    void showSelectedCard() {
        const Whole uid = friends().selected();
        if (uid == 0)
            return toast(_TEXT("请选择好友"));
        openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name);
    }

    void askToDelete() {
        if (friends().selected() == 0)
            return toast(_TEXT("请先选择好友"));
        const Runs question{RTE(_TEXT("确定要与"), 25, UICommon::White),
                            RTE(friends().selectedName(), 30, onLineColor),
                            RTE(_TEXT("解除好友关系吗"), 25, UICommon::White)};
        // The uid is taken when the question is put, so a selection that changes while it is open
        // cannot change who is deleted.
        alerts().yesno(_TEXT("删除好友"), question, guard([this, uid = friends().selected()] {
                           ask(command::DelFriend{uid}, [this, uid](const Done&) { deleted(uid); });
                       }));
    }

    void deleted(Whole uid) {
        toast(_TEXT("解除好友成功!"));
        // Clears the selection before the new list arrives, so that keepSelectionListed moves it
        // to the first friend left. The fetch is called directly, not through switchTo, so that no
        // due time holds it back.
        friends().removed(uid);
        conversation_.clear(ui.scroll("scv_say"));
        fetchFriendList();
    }

    Tabs tabs_;
    // The lines as widgets in the view; the messages themselves are kept in Friends, from which
    // refillConversation builds these anew.
    FriendConversation conversation_;
    // Rows whose new mark a tap has hidden.
    std::set<Whole> tapped_;
};

} // namespace

void addFriend(DialogManager& dialogs) {
    dialogs.add<Friend>();
}

} // namespace kestrel
