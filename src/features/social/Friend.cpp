// The friends dialog: the friend list with the private chat, the requests that wait, and the search.
#include "contracts/shell.h"
#include "contracts/social.h"
#include "core/TimeText.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "features/social/FriendLines.h"
#include "features/social/Friends.h"
#include "features/social/Social.h"
#include "ui/EmptyList.h"
#include "ui/PlayerCard.h"
#include "ui/PlayerRows.h"
#include "ui/Tabs.h"
#include "ui/Toolkit.h"

#include <charconv>

namespace kestrel {
namespace {

enum Page { friendsPage = 0, requestsPage = 1, searchPage = 2 };

constexpr std::size_t longestMessage = 50;
constexpr double sendGapSeconds = 2;

constexpr Rgb countColor{255, 215, 0};
constexpr Rgb fullCountColor{155, 0, 0};
constexpr Rgb selectedNameColor{226, 202, 255};
constexpr Rgb onLineColor{0, 255, 0};
constexpr auto rowPicture = "res/ui/button2/btn_58.png";
constexpr auto selectedRowPicture = "res/ui/button2/btn_59.png";

// A typed id: a whole text that reads as a number other than 0.
std::optional<Whole> typedId(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number) || number == 0)
        return std::nullopt;
    return toWhole(number);
}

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
        Friends& friends = module();
        friends.beginRefresh = true;
        const MainUI* main = game.screens.find<MainUI>();
        ui.setVisible("img_new_req", main && main->isNewFriend);
        hideMainMarker();
        onGetFriendList(route.reply);
        switchTo(friendsPage);
    }

    void refreshFriendList() override { rebuildFriendList(); }

    void appendLine(const FriendChatLine& line) override {
        conversation_.append(ui.scroll("scv_say"), friendLineRuns(game, line));
    }

    Friends& module() const { return game.contract<Friends>(); }

    void hideMainMarker() const {
        if (MainUI* main = game.screens.find<MainUI>())
            main->widget("img_new_friend").setVisible(false);
    }

    void openTab(int page) {
        Friends& friends = module();
        if (page == friendsPage) {
            friends.needrefresh = friends.needrefresh || friends.type == requestsPage;
            friends.type = friendsPage;
            switchTo(friendsPage);
        } else if (page == requestsPage) {
            friends.needrefresh = friends.needrefresh || friends.type == friendsPage;
            friends.type = requestsPage;
            if (MainUI* main = game.screens.find<MainUI>())
                main->isNewFriend = false;
            ui.setVisible("img_new_req", false);
            switchTo(requestsPage);
        }
    }

    void switchTo(int page) {
        tabs_.show(page);
        Friends& friends = module();
        const double now = game.getSystemTime();
        if (page == friendsPage) {
            if (friends.ts < now || friends.sign) {
                friends.ts = now + Friends::listSeconds;
                friends.sign = false;
                request("friendList", {}, [this](const Value& reply) { onGetFriendList(reply); });
            } else {
                rebuildFriendList();
            }
        } else if (friends.reqts < now) {
            friends.reqts = now + Friends::listSeconds;
            request("friendReqlist", {}, [this](const Value& reply) {
                module().type = requestsPage;
                module().req_list = reply[2].listOf(FriendRecord::from);
                module().needrefresh = true;
                paintRequests();
            });
        } else {
            paintRequests();
        }
    }

    void onGetFriendList(const Value& reply) {
        tabs_.show(friendsPage);
        Friends& friends = module();
        if (reply.succeeded()) {
            friends.type = friendsPage;
            friends.takeFriendList(reply[2]);
            const std::size_t count = friends.friend_list.size();
            const Whole limit = reply[3].whole();
            const bool full = std::cmp_greater_equal(count, limit);
            ui.setText("lbl_count",
                       full ? _TEXT("好友数：{1}/{2}(到达好友上限)", static_cast<Whole>(count), limit)
                            : _TEXT("好友数：{1}/{2}", static_cast<Whole>(count), limit))
                .setColor(full ? fullCountColor : countColor);
        }
        friends.needrefresh = true;
        rebuildFriendList();
    }

    void rebuildFriendList() {
        Friends& friends = module();
        if (!std::exchange(friends.needrefresh, false))
            return;
        if (!friends.findFriend(friends.selectFriend)) {
            const FriendRecord* first = friends.friend_list.empty() ? nullptr : &friends.friend_list.front();
            friends.selectFriend = first ? first->player.uid : 0;
            friends.oldFriendName = first ? first->player.uname : "";
        }
        paintFriends();
        ui.list("list_friend").scrollToStart();
        refillConversation();
    }

    void paintFriends() {
        ui.list("list_friend").showRows(module().friend_list, [this](Node& row, const FriendRecord& record) {
            paintFriend(row, record);
        });
        showWhetherEmpty(ui["pnl_friends"], module().friend_list.empty(),
                         {"btn_send", "btn_info", "btn_del"});
    }

    void paintFriend(Node& row, const FriendRecord& record) {
        const Friends& friends = module();
        const Whole uid = record.player.uid;
        const bool selected = uid == friends.selectFriend;
        const bool marked = record.isNew || (friends.friendNew.contains(uid) && friends.friendNew.at(uid));
        const WidgetDelegate cells(row);
        cells.setVisible("img_new", marked && !selected && !tapped_.contains(uid));
        cells.image("img_row").setPicture(selected ? selectedRowPicture : rowPicture);
        const Rgb nameColor = selected                                 ? selectedNameColor
                              : record.tsleft < Friends::onLineSeconds ? onLineColor
                                                                       : UICommon::White;
        cells.setText("lbl_name", record.player.uname).setColor(nameColor);
        onClick(row, [this, uid, name = record.player.uname] { tapFriend(uid, name); });
    }

    void tapFriend(Whole uid, const std::string& name) {
        tapped_.insert(uid);
        Friends& friends = module();
        if (uid != friends.selectFriend) {
            friends.friendNew[uid] = false;
            friends.selectFriend = uid;
            friends.oldFriendName = name;
            refillConversation();
        }
        paintFriends();
    }

    void refillConversation() {
        conversation_.clear(ui.scroll("scv_say"));
        Friends& friends = module();
        if (friends.selectFriend == 0)
            return;
        for (const FriendChatLine& line : friends.setFriendChat[friends.selectFriend])
            conversation_.append(ui.scroll("scv_say"), friendLineRuns(game, line));
    }

    void send() {
        Friends& friends = module();
        TextInput& box = ui.input("input_say");
        const std::string text = box.text();
        const double now = game.engine.clock.steady();
        const auto& chat = game.contract<ChatContract>();
        if (friends.selectFriend == 0)
            return toast(_TEXT("请先选择聊天好友"));
        if (!chat.connected())
            return toast(_TEXT("聊天未开启，请在聊天设置内进行开启"));
        if (text.empty())
            return toast(_TEXT("聊天消息不能为空！ "));
        if (countCharacters(text) > longestMessage)
            return toast(_TEXT("发言字数超过50字"));
        if (friends.chatFriendsTime && *friends.chatFriendsTime + sendGapSeconds > now)
            return toast(_TEXT("发言过快，请隔2秒再发送"));
        game.contract<ChatContract>().sendPrivateMsg(friends.selectFriend, text);
        friends.chatFriendsTime = now;
        box.setText("");
    }

    void search() {
        const std::string text = ui.input("input_find").text();
        if (text.empty())
            return toast(_TEXT("名字或者ID不能为空！ "));
        const auto show = [this](const Value& reply) {
            ui.list("item_list_find")
                .showRows(std::vector{FriendRecord::from(reply[2])},
                          [this](Node& row, const FriendRecord& record) { paintFound(row, record); });
        };
        if (const std::optional<Whole> uid = typedId(text))
            request("selectByUid", {*uid}, show);
        else
            request("selectByName", {text}, show);
    }

    void paintPlayer(const WidgetDelegate& row, const FriendRecord& record) const {
        const PlayerSummary& player = record.player;
        paintPlayerHead(row, player.ujob, player.sex, player.ulv);
        row.setText("lbl_name", player.uname);
        row.setText("lbl_power", _TEXT("战力.{1}", player.zhanli));
        std::string standing;
        if (const std::string country = UICommon::countryName(record.cid); !country.empty())
            standing = "[" + country + "]";
        if (!player.cname.empty())
            standing += (standing.empty() ? "" : " ") + _TEXT("公会：{1}", player.cname);
        row.setText("lbl_club", standing);
        row.setText("lbl_state", "");
    }

    void paintFound(Node& row, const FriendRecord& record) {
        const WidgetDelegate cells(row);
        paintPlayer(cells, record);
        cells.setVisible("lbl_time", false);
        cells.setVisible("pnl_answer", false);
        cells.setVisible("pnl_add", true);
        // The row's own handlers hold it weakly: a row that held itself would never be freed.
        onClick(cells["btn_add"], [this, shown = row.weak_from_this(), uid = record.player.uid] {
            request("reqFriend", {uid}, [this, shown](const Value&) {
                toast(_TEXT("申请好友成功"));
                if (const NodePtr row = shown.lock()) {
                    const WidgetDelegate cells(*row);
                    cells.setVisible("pnl_add", false);
                    cells.setText("lbl_state", _TEXT("已申请"));
                }
            });
        });
    }

    void paintRequests() {
        Friends& friends = module();
        if (!std::exchange(friends.needrefresh, false))
            return;
        ui.list("item_list").showRows(friends.req_list, [this](Node& row, const FriendRecord& record) {
            paintRequest(row, record);
        });
        showWhetherEmpty(ui["pnl_req"], friends.req_list.empty());
        ui.list("item_list").scrollToStart();
    }

    void paintRequest(Node& row, const FriendRecord& record) {
        const WidgetDelegate cells(row);
        paintPlayer(cells, record);
        const double waited = game.getSystemTime() - static_cast<double>(record.pvetime);
        cells.setVisible("lbl_time", true);
        cells.setText("lbl_time", _TEXT("时间{1}", UICommon::timeFormatMin(std::max(waited, 0.0))));
        cells.setVisible("pnl_add", false);
        cells.setVisible("pnl_answer", true);
        const Whole uid = record.player.uid;
        onClick(cells["btn_accept"], [this, shown = row.weak_from_this(), uid] {
            request("addFriend", {uid}, [this, shown](const Value&) {
                toast(_TEXT("接受成功"));
                answered(shown, _TEXT("已接受"));
                module().sign = true;
            });
        });
        onClick(cells["btn_reject"], [this, shown = row.weak_from_this(), uid] {
            request("delReqFriend", {uid}, [this, shown](const Value&) {
                toast(_TEXT("拒绝成功"));
                answered(shown, _TEXT("已拒绝"));
            });
        });
    }

    static void answered(const std::weak_ptr<Node>& shown, const std::string& state) {
        const NodePtr node = shown.lock();
        if (!node)
            return;
        const WidgetDelegate row(*node);
        row.setVisible("pnl_answer", false);
        row.setText("lbl_state", state);
    }

    void showSelectedCard() {
        const Whole uid = module().selectFriend;
        if (uid == 0)
            return toast(_TEXT("请选择好友"));
        openPlayerCard(game, uid, route::PvpDetail::Mode::plain, Route::name);
    }

    void askToDelete() {
        const Friends& friends = module();
        if (friends.selectFriend == 0)
            return toast(_TEXT("请先选择好友"));
        const Runs question{RTE(_TEXT("确定要与"), 25, UICommon::White),
                            RTE(friends.oldFriendName, 30, onLineColor),
                            RTE(_TEXT("解除好友关系吗"), 25, UICommon::White)};
        game.alerts.yesno(_TEXT("删除好友"), question, guard([this, uid = friends.selectFriend] {
                              request("delFriend", {uid}, [this, uid](const Value&) { deleted(uid); });
                          }));
    }

    void deleted(Whole uid) {
        toast(_TEXT("解除好友成功!"));
        Friends& friends = module();
        friends.setFriendChat.erase(uid);
        friends.selectFriend = 0;
        conversation_.clear(ui.scroll("scv_say"));
        request("friendList", {}, [this](const Value& reply) { onGetFriendList(reply); });
    }

    Tabs tabs_;
    FriendConversation conversation_;
    // Rows whose new mark a tap has hidden.
    std::set<Whole> tapped_;
};

} // namespace

void addFriend(Game& game) {
    game.dialogs.add<Friend>();
}

} // namespace kestrel
