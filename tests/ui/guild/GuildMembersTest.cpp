/*
 * Runs the guild windows against a scripted server. A test opens a window or taps something,
 * settles, takes the expected request by its type, replies with a code and data, settles again and
 * reads the screen. A code of 0 is a success, and the other codes used here are refusals. The
 * plain rules are checked without a window, while the other fixtures first provide the window
 * classes, a level sheet and an entered player. A request that nobody takes stays queued, so
 * several tests end by checking that the queue is empty. Positions run from 1, the chairman, to 4,
 * an ordinary member.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "engine/display/text/TextField.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetGuildLevelData.h"
#include "game/data/sheets/SheetGuildRechargeRewardData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/model/DataManager.h"
#include "game/model/chat/DownMenuData.h"
#include "game/records/GuildApplyDB.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/GuildRechargeDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guild/GuildApplyPane.h"
#include "ui/guild/GuildContributePane.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/GuildListLayer.h"
#include "ui/guild/GuildPayerCell.h"
#include "ui/guild/GuildRechargeCell.h"
#include "ui/guild/GuildRechargeLayer.h"
#include "ui/guild/GuildTexts.h"
#include "ui/guild/ManageTip.h"
#include "ui/guild/MemberList.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/chat/DownMenuCell.h"
#include "ui/toolkit/chat/PopFileMenu.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds one row of the member list. A lastSeen of 0 stands for a member who is online, which the
// sorting test relies on; its 100 stands for one who is away.
Ref<GuildMemberDB> member(std::uint64_t id, const std::string& name, int position, int lastSeen) {
  const auto record = make<GuildMemberDB>();
  record->Id = EntityId(id);
  record->Name = name;
  record->Position = position;
  record->LastGameTime = lastSeen;
  return record;
}

class GuildRules : public testing::Test, public TestUi {};

TEST_F(GuildRules, MembersOnlineComeFirstThenByRank) {
  // The official is online and the other two share the same last time, so presence alone lifts
  // position 3 above position 1, and rank alone decides between positions 1 and 4.
  RecordList<GuildMemberDB> members{member(1, "member", 4, 100), member(2, "chair", 1, 100),
                                    member(3, "official", 3, 0)};
  ui::guild::sortMembers(members);
  std::vector<std::string> names;
  for (const auto& m : members) names.push_back(m->Name);
  EXPECT_THAT(names, ElementsAre("official", "chair", "member"));
}

TEST_F(GuildRules, TimesAwayPageCountsAndTextsOfCodesStayInRange) {
  using ui::guild::GuildPayerCell;
  // The values sit on both sides of each limit: 600 seconds still reads like 0, 601 reads like
  // 3600, and hours begin at 3601. A limit belongs to the shorter span.
  EXPECT_EQ(GuildPayerCell::awayText(600), GuildPayerCell::awayText(0));
  EXPECT_EQ(GuildPayerCell::awayText(601), GuildPayerCell::awayText(3600));
  EXPECT_THAT(GuildPayerCell::awayText(3601), testing::StartsWith("1"));
  // 86400 / 3600 is still written as 24 hours. One second more switches to days, so the text
  // starts with 1 instead of 24.
  EXPECT_THAT(GuildPayerCell::awayText(86400), testing::StartsWith("24"));
  EXPECT_THAT(GuildPayerCell::awayText(86401), testing::StartsWith("1"));

  using ui::guild::GuildListLayer;
  EXPECT_EQ(GuildListLayer::pageCount(0), 0);
  EXPECT_EQ(GuildListLayer::pageCount(9), 3);
  // The largest count has to end at the cap. Rounding up by adding to INT_MAX in 32 bits would
  // overflow before any cap applied.
  EXPECT_EQ(GuildListLayer::pageCount(INT_MAX), GuildListLayer::mostPages);
  // A contribution is shown as a tenth of its stored value with the rest dropped: 129 / 10 gives
  // 12, not 13.
  EXPECT_EQ(ui::guild::GuildContributePane::shown(129), 12);
  // The lowest code has no positive counterpart in 32 bits.
  EXPECT_EQ(ui::guild::refusalText("ApplyJoinGuild", INT_MIN), "");
  // A position without a name, such as 7, yields an empty text rather than a failure.
  EXPECT_EQ(ui::guild::positionName(7), "");
}

class GuildWindow : public testing::Test, public TestUi {
 protected:
  // The window classes are provided here so that a test can open them by id. The level 2 row
  // matches the level that openWith replies, and its NeedExp of 3000 becomes the second figure of
  // the contribution field. The player enters last, when the guild fields of the record are
  // already filled in, and does so as chairman.
  GuildWindow() {
    WindowTable::provide<ui::guild::GuildLayer>(WindowIds::WINDOW_GUILD_LAYER);
    WindowTable::provide<ui::guild::GuildListLayer>(WindowIds::WINDOW_GUILDLIST_LAYER);
    WindowTable::provide<ui::guild::GuildRechargeLayer>(WindowIds::WINDOW_GUILD_RECHARGE);
    sheets.add<SheetGuildLevelData>({{.Level = 2, .NeedExp = 3000, .MaxMemberCount = 20}});
    const auto record = newPlayer();
    record->GuildId = EntityId{0x0040'0000'0000'0900};  // on the player's server
    record->GuildName = "Emberwatch";
    record->GuildPosition = 1;
    enter(record);
  }

  /// Opens the window and answers its two requests: no bags, and the guild.
  void open(RecordList<GuildRechargeDB> bags = {}) {
    // The first row bears the player's own id, so it stands for the player among the members.
    openWith({member(player()->entityId.value(), "Me", 1, 0), member(2, "Vice", 2, 0),
              member(3, "Rowan", 4, 0)},
             std::move(bags));
  }

  // The first settle lets both requests go out, and each is then answered by its type. The guild's
  // reply carries success, level 2, a contribution of 1850 and the notice that a later edit is
  // compared with. The last settle lets the replies reach the screen before a test looks for rows
  // or buttons.
  void openWith(RecordList<GuildMemberDB> members, RecordList<GuildRechargeDB> bags = {}) {
    windows()->open(WindowIds::WINDOW_GUILD_LAYER);
    settle();
    server.take<request::GuildRequestRechargeInfo>().reply(0, bags);
    server.take<request::RequestGuildInfo>().reply(0, 2, 1850, "Old notice", members);
    settle();
  }

  Ref<ui::guild::GuildLayer> window() { return findAll<ui::guild::GuildLayer>(stage.get()).at(0); }
};

/// The menu of each member's row, for a leader of the given position among a guild of each rank.
class GuildMenus : public GuildWindow {
 protected:
  // The position is set on the player's record before the window opens and repeated in the
  // player's own row, so that the two agree whichever of them is read.
  void openAs(int position) {
    player()->GuildPosition = position;
    windows()->open(WindowIds::WINDOW_GUILD_LAYER);
    settle();
    server.take<request::GuildRequestRechargeInfo>().reply(0, RecordList<GuildRechargeDB>{});
    RecordList<GuildMemberDB> members{member(player()->entityId.value(), "Me", position, 0),
                                      member(2, "Vice", 2, 0), member(3, "Official", 3, 0),
                                      member(4, "Rowan", 4, 0)};
    // At position 1 the player is the chairman. Otherwise a separate one is added, which keeps
    // exactly one chairman in the guild.
    if (position != 1) members.push_back(member(5, "Chair", 1, 0));
    server.take<request::RequestGuildInfo>().reply(0, 2, 1850, "Notice", members);
    settle();
  }

  /// The entries that tapping the member's row offers.
  std::vector<int> entriesOf(const std::string& name) {
    for (const auto& row : findAll<ui::guild::GuildPayerCell>(stage.get())) {
      // A row may hold no item, so that is tested before the name is read.
      if (!row->item() || row->item()->Name != name) continue;
      tap(row);
      std::vector<int> types;
      // A row that opens no menu leaves the list empty, as the player's own row does. Each menu is
      // removed once it is read, or the next call would collect its entries too.
      for (const auto& menu : findAll<PopFileMenu>(stage.get())) {
        for (const auto& entry : menu->dataList()) types.push_back(entry->type());
        windows()->removePopUp(menu, true);
      }
      settle();
      return types;
    }
    // Without this failure a missing row would look like one that offers nothing, and the cases
    // for the player's own row would pass on it.
    ADD_FAILURE() << "no row of " << name;
    return {};
  }
};

// A smaller number is a higher rank, and the managing entries appear only on rows ranked below the
// player. A vice-chairman may raise Rowan from 4 to 3 but not the official from 3 to 2, which is
// left to the chairman. Rowan at 4 has no lower step, and Vice at 2 gets no promotion but can be
// handed the lead. The vectors are compared as they stand, so the order of the entries counts as
// well.
TEST_F(GuildMenus, EachLeaderIsOfferedOnlyWhatItsPositionAllowsOverTheRow) {
  using D = DownMenuData;
  constexpr int card = D::CHATMENU_MONTHCARD;
  constexpr int chat = D::CHATMENU_PRIVATE;
  const struct {
    int own;
    std::string name;
    std::vector<int> entries;
  } cases[] = {
      {2, "Me", {}},
      {2, "Chair", {card, chat}},
      {2, "Vice", {card, chat}},
      {2, "Official", {D::CHATMENU_DOWNLEVEL, D::CHATMENU_REMOVEPLAYER, card, chat}},
      {2, "Rowan", {D::CHATMENU_UPLEVEL, D::CHATMENU_REMOVEPLAYER, card, chat}},
      {1, "Me", {}},
      {1,
       "Vice",
       {D::CHATMENU_CHANGELEADER, D::CHATMENU_DOWNLEVEL, D::CHATMENU_REMOVEPLAYER, card, chat}},
      {1,
       "Official",
       {D::CHATMENU_CHANGELEADER, D::CHATMENU_UPLEVEL, D::CHATMENU_DOWNLEVEL,
        D::CHATMENU_REMOVEPLAYER, card, chat}},
      {1,
       "Rowan",
       {D::CHATMENU_CHANGELEADER, D::CHATMENU_UPLEVEL, D::CHATMENU_REMOVEPLAYER, card, chat}},
  };
  // No case has position 0, so the first one opens a window. The cases are grouped by the player's
  // position, and a new window is needed only where that changes.
  int opened = 0;
  for (const auto& c : cases) {
    if (c.own != opened) {
      // The old window goes first, because openAs opens one under the same id and waits for its
      // two requests.
      for (const auto& window : findAll<ui::guild::GuildLayer>(stage.get())) window->close();
      settle();
      openAs(c.own);
      opened = c.own;
    }
    EXPECT_EQ(entriesOf(c.name), c.entries) << "position " << c.own << ", row of " << c.name;
  }
}

// The official's row under a chairman has the longest menu of the table above, six entries, so it
// shows the most texts at once.
TEST_F(GuildMenus, EveryEntryReadsWholeWithinItsRow) {
  openAs(1);
  for (const auto& row : findAll<ui::guild::GuildPayerCell>(stage.get())) {
    if (row->item() && row->item()->Name == "Official") tap(row);
  }
  const auto cells = findAll<DownMenuCell>(stage.get());
  ASSERT_EQ(cells.size(), 6U);
  for (const auto& cell : cells) {
    const auto label = findAll<GameLabel>(cell).at(0);
    // The layout has to be up to date before bounds and text width are measured.
    label->validate();
    const Rect text = label->boundsIn(*cell);
    EXPECT_EQ(label->text(), cell->item()->chatName());
    EXPECT_GE(text.x, 0) << label->text();
    // The measured width of the words is added to the label's left edge, since the width of the
    // label's own box does not tell whether the words fit.
    EXPECT_LE(text.x + label->textField().textWidth(), cell->width()) << label->text();
    // Keeps the width check from being met by shrinking the text until nobody can read it.
    EXPECT_GE(label->fontSize(), 12) << label->text();
  }
}

// Counts up to the quota. Vice is there from the start, the official's rise makes two, and Rowan
// goes from 4 to 3. A further rise would make three, and it is turned down from the rows on screen
// without asking the server.
TEST_F(GuildMenus, PromotionsStopAtTheQuotaOfTheShownViceChairmen) {
  openAs(1);
  // Calls the entry's handler with the entry itself instead of tapping its cell. The row must
  // offer a promotion, because the search result is dereferenced directly. The menus are removed
  // at the end so that at(0) finds the next row's menu and not this one.
  const auto promote = [&](const std::string& name) {
    for (const auto& row : findAll<ui::guild::GuildPayerCell>(stage.get())) {
      if (row->item() && row->item()->Name == name) tap(row);
    }
    const auto menu = findAll<PopFileMenu>(stage.get()).at(0);
    const auto entry =
        *std::ranges::find(menu->dataList(), DownMenuData::CHATMENU_UPLEVEL, &DownMenuData::type);
    entry->clickFuntion(entry);
    settle();
    for (const auto& shown : findAll<PopFileMenu>(stage.get())) windows()->removePopUp(shown, true);
  };
  // One vice-chairman of two: the official rises, and the member after it.
  promote("Official");
  server.take<request::ModifyGuildMemberPosition>().reply(0);
  settle();
  promote("Rowan");
  server.take<request::ModifyGuildMemberPosition>().reply(0);
  settle();
  advance(5);
  // Rowan is an official by now, so this promotion would lead to position 2.
  promote("Rowan");
  EXPECT_TRUE(shows(Lang::Position_Full())) << "two vice-chairmen shown";
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(GuildMenus, AMonthCardIsGivenOnlyWithThirtyOneDaysOfOnesOwnLeft) {
  openAs(1);
  // The limit itself is enough: 31 * 86400 = 2678400 seconds left brings the question, and one
  // second less brings the refusal.
  for (const auto& [left, asks] : {std::pair{31 * 86400, true}, std::pair{31 * 86400 - 1, false}}) {
    player()->MonthCardTime = static_cast<int>(now()) + left;
    for (const auto& row : findAll<ui::guild::GuildPayerCell>(stage.get())) {
      if (!row->item() || row->item()->Name != "Rowan") continue;
      tap(row);
    }
    const auto menu = findAll<PopFileMenu>(stage.get()).at(0);
    const auto entry =
        *std::ranges::find(menu->dataList(), DownMenuData::CHATMENU_MONTHCARD, &DownMenuData::type);
    entry->clickFuntion(entry);
    settle();
    // The question is recognised by the figure 32 in it and the refusal by its own text. Each case
    // must show the one and not the other.
    EXPECT_EQ(shows("32"), asks) << left;
    EXPECT_EQ(shows(Lang::SendMonthCard2()), !asks) << left;
    EXPECT_THAT(server.requests(), IsEmpty()) << "nothing is sent before the answer";
    for (const auto& shown : findAll<PopFileMenu>(stage.get())) windows()->removePopUp(shown, true);
    // Declining takes the question away, or the second case would still find its figure on the
    // stage.
    if (asks) tap("Cancel");
    advance(5);
  }
}

// Three figures of the guild that a player met side by side: the guild's contribution towards its
// next level, the player's own, and the seals that its shop takes. Each says which it is.
TEST_F(GuildWindow, TheContributionFieldAndItsTipTellTheGuildsFromTheOwnAndFromTheSeals) {
  player()->GuildContribution = 1290;
  player()->GuildMoney = 3000;
  open();
  // The field is found by its place among the window's title labels, so a label put before it
  // would shift this index.
  const auto field = findAll<TitleLabel>(window()).at(1);
  EXPECT_EQ(field->title() + field->value(), "Guild contribution: 1850/3000");
  tap(Ref<DisplayObject>(field));
  const auto tips = findAll<ui::guild::GuildContributePane>(stage.get());
  ASSERT_EQ(tips.size(), 1);
  const std::string tip = findAll<GameLabel>(tips.at(0)).at(0)->text();
  // The stored 1290 is shown as a tenth, 129, by the same rule as GuildContributePane::shown.
  EXPECT_THAT(tip, testing::StartsWith("Your contribution: 129. "));
  EXPECT_THAT(tip, testing::HasSubstr("never spent: the guild shop takes guild seals."));
  const auto seals = SheetResourceTypeData::findByPK(Enums::eResourceType_guildMoney);
  ASSERT_TRUE(seals);
  EXPECT_EQ(seals->Name, "Guild seals");
  EXPECT_THAT(seals->Desc, testing::HasSubstr("spent in its shop"));
}

// The button changes in one direction only. A push of 4 replaces managing with leaving, and a
// later push of 2 does not undo it, although a window opened at position 2 does offer managing.
TEST_F(GuildWindow, ADemotionTurnsTheManageButtonToLeavingForGood) {
  open();
  EXPECT_TRUE(shows(Lang::Manager_Guild()));
  EXPECT_FALSE(shows(Lang::Exit_Guild()));
  server.push().UpdateGuildPosition(4);
  settle();
  EXPECT_TRUE(shows(Lang::Exit_Guild()));
  EXPECT_FALSE(shows(Lang::Manager_Guild()));
  server.push().UpdateGuildPosition(2);
  settle();
  EXPECT_TRUE(shows(Lang::Exit_Guild())) << "nothing turns it back while the window is open";
}

// The guild's reply brought a notice with words in it, so emptying it is a change and goes out as
// one blank. After the success that blank is the notice kept, and a second empty text, turned into
// a blank again, equals it and sends nothing.
TEST_F(GuildWindow, AnEmptiedNoticeIsSentAsABlankAndOnlyWhenItChanged) {
  open();
  const auto save = [&](const std::string& text) {
    tap(Lang::Manager_Guild());
    tap(Lang::Update_Notice());
    findAll<TextInput>(stage.get()).at(0)->setText(text);
    tap(Lang::Save());
    settle();
  };
  save("");
  auto sent = server.take<request::ModifyGuildNotice>();
  EXPECT_EQ(sent.notice, " ");
  sent.reply(0);
  settle();
  EXPECT_TRUE(shows(Lang::Update_Succ()));
  advance(5);
  save("");
  EXPECT_THAT(server.requests(), IsEmpty()) << "the blank is the notice now";
}

TEST_F(GuildWindow, OnlyAChairmanWithoutOtherMembersLeavesThroughTheManageMenu) {
  const auto me = [&] { return member(player()->entityId.value(), "Me", 1, 0); };
  // The player's row says position 1 in each case; the vice-chairman of the third case is one
  // through the player's record, which the loop sets before opening. The first two cases differ
  // only in Rowan, whose presence alone holds the chairman back.
  const struct {
    int position;
    RecordList<GuildMemberDB> members;
    bool asks;
  } cases[] = {
      {1, {me(), member(3, "Rowan", 4, 0)}, false},
      {1, {me()}, true},
      {2, {me(), member(5, "Chair", 1, 0)}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << ", " << c.members.size());
    player()->GuildPosition = c.position;
    openWith(c.members);
    tap(Lang::Manager_Guild());
    tap(Lang::Exit_Guild());
    settle();
    EXPECT_EQ(shows(Lang::Exit_Guild_Tip1()), !c.asks) << c.members.size();
    EXPECT_EQ(shows(Lang::Exit_Guild_Tip()), c.asks) << c.members.size();
    if (c.asks) tap("OK");
    settle();
    if (c.asks) {
      // Leaving brings up the guild list, which sends a request of its own. That one is taken
      // without a reply so that the check for an empty queue below holds.
      server.take<request::LeaveGuild>().reply(0);
      settle();
      EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_GUILDLIST_LAYER));
      server.take<request::RequestGuildList>();
    }
    EXPECT_THAT(server.requests(), IsEmpty());
    // Pop-ups and windows all go, the guild list included, so that the next case does not find
    // texts or buttons left over from this one.
    for (const auto& tip : findAll<ui::guild::ManageTip>(stage.get()))
      windows()->removePopUp(tip, true);
    for (const auto& window : findAll<GameWindows>(stage.get())) window->close();
    advance(5);
  }
}

// A bag is live only while its end lies after the present second. With EndTime equal to now
// nothing is left of it, so the tap brings a message and no window.
TEST_F(GuildWindow, ABagEndingThisSecondIsNotLive) {
  const auto bag = make<GuildRechargeDB>();
  bag->EndTime = static_cast<int>(now());
  open({bag});
  tap(Lang::Guild_Recharge());
  settle();
  EXPECT_TRUE(shows(Lang::Guild_Recharge1()));
  EXPECT_FALSE(windows()->windowIsOpen(WindowIds::WINDOW_GUILD_RECHARGE));
}

TEST_F(GuildWindow, ClosingWithoutAGuildOpensTheList) {
  open();
  // The membership is cleared only after the window has opened, so the choice to show the list has
  // to be made at closing time.
  player()->GuildId = EntityId();
  window()->close();
  settle();
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_GUILDLIST_LAYER));
}

// Code 3 is a refusal, after which the window stays and the same button can claim again. Between a
// tap and its reply a further tap must send nothing.
TEST_F(GuildWindow, TheBagsWindowTakesOnlyASuccessAsOneAndClaimsOnceAtATime) {
  const auto bag = make<GuildRechargeDB>();
  bag->RechargeId = 1;
  bag->EndTime = static_cast<int>(now()) + 3600;
  windows()->open(WindowIds::WINDOW_GUILD_RECHARGE, RecordList<GuildRechargeDB>{bag});
  settle();
  const auto claim = findAll<GameButton>(stage.get()).back();
  tap(claim);
  tap(claim);
  settle();
  server.take<request::GuildGetRechargeReward>().reply(3, RecordList<ResourceDB>{});
  settle();
  EXPECT_THAT(server.requests(), IsEmpty()) << "one request for the two taps";
  EXPECT_FALSE(findAll<ui::guild::GuildRechargeLayer>(stage.get()).empty());
  // The refusal has ended the first claim, so this tap has to produce a new request for the take
  // below.
  tap(claim);
  settle();
  server.take<request::GuildGetRechargeReward>().reply(0, RecordList<ResourceDB>{});
  settle();
  EXPECT_THAT(server.requests(), IsEmpty());
}

// One row gets a second item in place of its first. Bag 901 has a sheet row and a buyer and bag
// 902 has neither, so the title, the name and the head of 901 would linger if the row only wrote
// what it finds.
TEST_F(GuildWindow, ARowGivenABagWithoutBuyerOrSheetRowDropsTheLastOnes) {
  sheets.add<SheetGuildRechargeRewardData>({{.ID = 901, .RewardId = 9, .Icon = 1}});
  const auto bought = make<GuildRechargeDB>();
  bought->RechargeId = 901;
  bought->EndTime = static_cast<int>(now()) + 3600;
  bought->PlayerInfo->Name = "Buyer";
  windows()->open(WindowIds::WINDOW_GUILD_RECHARGE, RecordList<GuildRechargeDB>{bought});
  settle();
  const auto row = findAll<ui::guild::GuildRechargeCell>(stage.get()).at(0);
  const auto head = findAll<PlayerIcon>(row).at(0);
  // These must hold first, so that the checks for absence at the end prove a change.
  ASSERT_TRUE(shows(Lang::GuildRechargeBagTitle1()));
  ASSERT_TRUE(head->visible());
  // The time left stands one blank from its caption.
  EXPECT_LT(gapAfterCaption(row), 7);

  const auto bare = make<GuildRechargeDB>();
  bare->RechargeId = 902;
  bare->EndTime = bought->EndTime;
  bare->PlayerInfo = nullptr;
  // Replacing the item at index 0 of the list's data hands it to the row that is already on
  // screen.
  row->owner()->dataProvider().setItemAt(bare, 0);
  settle();
  EXPECT_FALSE(shows(Lang::GuildRechargeBagTitle1()));
  EXPECT_FALSE(shows("Buyer"));
  EXPECT_FALSE(head->visible());
}

// Two requests are under way at once and are answered in reverse order. The refusal must free the
// second row, and the success must remove the first, which takes the rows from 3 to 2. A reply
// tied to the latest tap would act on the wrong row.
TEST_F(GuildWindow, EachAnswerToAnApplicationActsOnItsOwnRow) {
  windows()->popUp(make<ui::guild::GuildApplyPane>());
  settle();
  RecordList<GuildApplyDB> waiting;
  for (int id = 1; id <= 3; ++id) {
    const auto application = waiting.emplace_back(make<GuildApplyDB>());
    application->Id = EntityId(static_cast<std::uint64_t>(id));
    application->Name = "Applicant" + std::to_string(id);
  }
  server.take<request::RequestGuildApplyList>().reply(0, waiting);
  settle();
  const auto pane = findAll<ui::guild::GuildApplyPane>(stage.get()).at(0);
  // The buttons are searched anew on each call because a reply can remove a row, so an index means
  // the row's present place.
  const auto passes = [&] {
    std::vector<Ref<GameButton>> found;
    for (const auto& b : findAll<GameButton>(pane)) {
      if (b->label() == "Pass" || b->label() == "Accept") found.push_back(b);
    }
    return found;
  };
  tap(passes().at(0));
  tap(passes().at(1));
  settle();
  EXPECT_FALSE(passes().at(0)->isEnabled()) << "busy until its reply";
  EXPECT_TRUE(passes().at(2)->isEnabled());
  // Requests of the same type are taken in the order in which they were sent, oldest first.
  auto first = server.take<request::ProcJoinGuildApply>();
  auto second = server.take<request::ProcJoinGuildApply>();
  EXPECT_EQ(first.playerId, waiting[0]->Id);
  EXPECT_EQ(second.playerId, waiting[1]->Id);
  second.reply(2);
  settle();
  EXPECT_TRUE(passes().at(1)->isEnabled()) << "a refusal that keeps the row gives its buttons back";
  first.reply(0);
  settle();
  EXPECT_EQ(passes().size(), 2u);
}

// The reply reports a success whether or not the pane is still on screen, so the update event has
// to fire exactly once either way.
TEST_F(GuildWindow, AnAnswerTakenAfterThePaneClosedStillRefreshesTheMembers) {
  int updates = 0;
  Global::dataMgr()->on(GameEvent::GuildPlayerUpdate, screen, [&] { ++updates; });
  // A weak reference watches the pane without keeping it alive. The block below ends the test's
  // own strong reference, so the expiry checked at the end shows that nothing else holds the pane.
  Weak<ui::guild::GuildApplyPane> gone;
  {
    const auto pane = make<ui::guild::GuildApplyPane>();
    gone = pane;
    windows()->popUp(pane);
    settle();
    const auto application = make<GuildApplyDB>();
    application->Id = EntityId(7);
    application->Name = "Applicant";
    server.take<request::RequestGuildApplyList>().reply(0, RecordList<GuildApplyDB>{application});
    settle();
    tap(Lang::Pass());
    // Taken off the screen without being disposed.
    windows()->removePopUp(pane);
    settle();
  }
  server.take<request::ProcJoinGuildApply>().reply(0);
  settle();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(gone.expired()) << "once its replies are in, nothing of its own keeps the pane";
}

}  // namespace
}  // namespace pelor::test
