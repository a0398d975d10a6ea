#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/GuildBankItemDB.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/features/Guild.h"
#include "ui/guild/DispatchedCell.h"
#include "ui/guild/DispatchedPane.h"
#include "ui/guild/GuildGiveItemPane.h"
#include "ui/guild/GuildGivePane.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/GuildListLayer.h"
#include "ui/guild/GuildMercenaryCell.h"
#include "ui/guild/GuildMercenaryLayer.h"
#include "ui/guild/OpenCakeConfirmPane.h"
#include "ui/guild/combat/GuildAllocatePane.h"
#include "ui/guild/combat/GuildBagPane.h"
#include "ui/guild/combat/GuildItemNeedCell.h"
#include "ui/guild/combat/GuildRecordPane.h"
#include "ui/guild/combat/IconCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::test {
namespace {

namespace request = sandbox::request;
using namespace ui::guild;

/// The veteran in its guild, at the supply, the storehouse and the camp.
class GuildServices : public testing::Test, public Journey {
 protected:
  /// The guild slot of the town's menu, opening the menu first if it is closed.
  void tapGuildSlot() {
    wait(0.5);
    const auto shown = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/8");
    wait(1);
    ASSERT_FALSE(findAll<GuildLayer>(stage.get()).empty());
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  sandbox::GuildHall& hall() { return *sandbox::guildOf(sandbox.game->visit()); }

  /// Hours pass while the player is away: the client comes back on a new link, in step with the
  /// server's clock again, and is in the town.
  void comeBackAfter(std::chrono::hours away) {
    sandbox.game->advance(away);
    sandbox.game->dropConnections();
    waitFor(Lang::ReconnectOnLoss());
    tap(Lang::OK());
    waitForGame();
  }
};

TEST_F(GuildServices, TheVeteranBuysSupplyAndOpensTheCakeOnce) {
  enterAsVeteran();
  tapGuildSlot();
  tap(Lang::Supply());
  wait(0.5);
  auto pane = shown<GuildGivePane>();
  ASSERT_TRUE(pane);
  // VIP 6 allows six a day.
  EXPECT_EQ(pane->count()->value(), "6");

  const int power = Global::dataMgr()->player()->Power;
  tap(pane->foods()[0]->picture());
  // The food and its price are words of the question, as the stamina is of the answer.
  EXPECT_TRUE(shows("Buy a mana crystal for 10000 silver and gain 15 stamina?"));
  tap(Lang::OK());
  waitFor("15 stamina gained from a mana crystal.");
  EXPECT_EQ(heard<request::getGuildSupply>(), 1);
  EXPECT_EQ(Global::dataMgr()->player()->Power, power + 15);
  EXPECT_EQ(pane->count()->value(), "5");
  for (int i = 0; i < 5; ++i) {
    tap(pane->foods()[1]->picture());
    tap(Lang::OK());
    wait(0.5);
  }
  EXPECT_EQ(pane->count()->value(), "0");
  tap(pane->foods()[0]->picture());
  waitFor(Lang::Supply_Count_Over());
  EXPECT_EQ(heard<request::getGuildSupply>(), 6);
  // A count set back to none comes as the day's reset, at once.
  sandbox.game->act("guild.supply", {"0"});
  wait(0.5);
  EXPECT_EQ(pane->count()->value(), "6");

  const auto cake = pane->foods()[GuildGiveItemPane::CakeType];
  tap(cake->picture());
  waitFor(Lang::Not_Open());
  tap(cake->openButton());
  wait(0.5);
  const auto confirm = shown<OpenCakeConfirmPane>();
  ASSERT_TRUE(confirm);
  // It names no one, and the name's room leaves no gap between the words.
  EXPECT_THAT(textsWithin(confirm), testing::Contains("All feast on the cake opened."));
  const int gold = Global::dataMgr()->player()->Gold;
  const int keys = Global::bagMgr()->getItemCountById(Enums::OpenCakeConfirmItemId);
  // A double tap: the second comes before the reply.
  const Ref<GameButton> button = confirm->confirmButton();
  stage.tap(button);
  stage.tap(button);
  wait(1);
  EXPECT_EQ(heard<request::openGuildSupply>(), 1);
  // What the confirmation names is what goes: the gold, though the bag holds keys.
  EXPECT_GT(keys, 0);
  EXPECT_EQ(Global::dataMgr()->player()->Gold, gold - OpenCakeConfirmPane::Price);
  EXPECT_EQ(Global::bagMgr()->getItemCountById(Enums::OpenCakeConfirmItemId), keys);
  EXPECT_TRUE(pane->countdown());
  EXPECT_FALSE(cake->openButton()->visible());

  // Past its end the cake is closed; another member opens it again, which shows on the open
  // button.
  comeBackAfter(std::chrono::hours(2));
  tapGuildSlot();
  tap(Lang::Supply());
  wait(0.5);
  pane = shown<GuildGivePane>();
  ASSERT_TRUE(pane);
  EXPECT_EQ(pane->description()->text(), Lang::Magic_Cake());
  sandbox.game->act("guild.cake", {});
  wait(0.5);
  const auto reopened = pane->foods()[GuildGiveItemPane::CakeType];
  EXPECT_TRUE(reopened->openButton()->visible());
  tap(reopened->openButton());
  wait(0.5);
  EXPECT_FALSE(shown<OpenCakeConfirmPane>());
  // The opener's name stands within the sentence, which keeps to its room beside the countdown.
  const std::string opener = Global::dataMgr()->GuildSupplyOpenName;
  EXPECT_THAT(textsWithin(pane->description()),
              testing::ElementsAre("All feast on the cake " + opener + " opened."));
  const auto measured =
      make<GameLabel>(pane->description()->text(),
                      LabelStyle{.size = pane->description()->fontSize(), .html = true});
  measured->validate();
  EXPECT_LE(measured->width(), pane->description()->width()) << opener;
  EXPECT_FALSE(reopened->openButton()->visible());
  EXPECT_TRUE(pane->countdown());
  EXPECT_EQ(heard<request::openGuildSupply>(), 0) << "on the new link";

  // The day's allowance comes back when the day turns at 04:00.
  sandbox.game->advance(std::chrono::hours(24));
  wait(1);
  EXPECT_EQ(pane->count()->value(), "6");
}

TEST_F(GuildServices, TheChairmanAsksForItemsHandsThemOutAndReadsTheRecords) {
  enterAsVeteran();
  tapGuildSlot();
  tap(Lang::Storehouse());
  wait(1);
  const auto storehouse = shown<GuildBagPane>();
  ASSERT_TRUE(storehouse && storehouse->list());
  ASSERT_GE(storehouse->items().size(), 7u);
  EXPECT_EQ(storehouse->items().front()->Model->Type, 4) << "soul stones first";
  const auto rowOf = [&](int itemId) -> Ref<IconCell> {
    for (const auto& row : findAll<IconCell>(storehouse->list())) {
      if (row->item() && row->item()->Id == itemId) return row;
    }
    return nullptr;
  };
  const int first = storehouse->items()[0]->Id;
  const std::size_t askers = storehouse->items()[0]->RequirementPlayer.size();
  tap(rowOf(first)->needButton());
  wait(0.5);
  EXPECT_TRUE(rowOf(first)->showsStamp());
  EXPECT_EQ(storehouse->items()[0]->RequirementPlayer.size(), askers + 1);

  // A kind that another leader has handed out meanwhile leaves the list when asked for.
  const int second = storehouse->items()[1]->Id;
  sandbox.game->act("guild.take", {std::to_string(second)});
  tap(rowOf(second)->needButton());
  wait(0.5);
  EXPECT_FALSE(rowOf(second));
  const int third = storehouse->items()[1]->Id;
  tap(rowOf(third)->needButton());
  wait(0.5);
  EXPECT_EQ(storehouse->counter()->text(), Lang::HaveNoNeedTimes());

  tap(storehouse->allocateButton());
  wait(0.5);
  const auto pane = shown<GuildAllocatePane>();
  ASSERT_TRUE(pane && pane->stockGrid());
  const auto stock = pane->stockEntries();
  const int kept = stock[0]->Num;
  const int handed = stock[0]->Id;
  ASSERT_GE(stock.size(), 7u) << "a seventh kind, to be refused";
  ASSERT_GE(kept, 2);
  // Units move by taps on the stock's tiles, one a tap.
  const auto tapStock = [&](int itemId) {
    for (const auto& tile : findAll<GuildItemNeedCell>(pane->stockGrid())) {
      if (tile->item() && tile->item()->Id == itemId) return tap(tile);
    }
    FAIL() << "no tile for " << itemId;
  };
  tapStock(handed);
  tapStock(handed);
  for (std::size_t i = 1; i < 6; ++i) tapStock(stock[i]->Id);
  tapStock(stock[6]->Id);
  waitFor(Lang::GuildMaxAllocte());
  EXPECT_EQ(pane->pickedEntries().size(), 6u);
  tap(pane->allocateButton());
  wait(0.5);
  tap(Lang::OK());
  wait(1);
  EXPECT_EQ(heard<request::AllocationGuildItem>(), 1);
  waitFor(Lang::AllocateSuccess());
  const auto left = std::ranges::find_if(hall().storehouse,
                                         [&](const auto& entry) { return entry->Id == handed; });
  ASSERT_NE(left, hall().storehouse.end());
  EXPECT_EQ((*left)->Num, kept - 2);
  tap(pane->closeButton());
  wait(1);
  EXPECT_EQ(heard<request::RequestGuildItems>(), 2);

  tap(storehouse->recordsButton());
  wait(1);
  EXPECT_TRUE(shown<GuildRecordPane>()->list());
  EXPECT_EQ(hall().handOuts.size(), 9u);
}

// Two Souls of Maelis, one picked and handed out: the storehouse keeps the other, which the pick
// keeps for a further hand-out as the storehouse still holds it. The second hand-out gives that
// one, and the pick empties; each gave what was picked, once, as the log says. A kind that the
// storehouse lost meanwhile is refused, and nothing goes.
TEST_F(GuildServices, EachHandOutGivesThePickedCountOnceAndTheKeptPickOnlyWhatIsStillThere) {
  constexpr int soulOfMaelis = 3102;
  const auto held = [&](int itemId) {
    const auto entry = std::ranges::find(hall().storehouse, itemId, &ItemDB::Id);
    return entry == hall().storehouse.end() ? 0 : (*entry)->Num.value();
  };
  enterAsVeteran();
  ASSERT_EQ(held(soulOfMaelis), 2);
  tapGuildSlot();
  tap(Lang::Storehouse());
  wait(1);
  tap(shown<GuildBagPane>()->allocateButton());
  wait(0.5);
  const auto pane = shown<GuildAllocatePane>();
  ASSERT_TRUE(pane && pane->stockGrid());
  const auto tapStock = [&](int itemId) {
    for (const auto& tile : findAll<GuildItemNeedCell>(pane->stockGrid())) {
      if (tile->item() && tile->item()->Id == itemId) return tap(tile);
    }
    FAIL() << "no tile for " << itemId;
  };
  const auto countIn = [](const RecordList<GuildBankItemDB>& entries, int itemId) {
    const auto entry = std::ranges::find(entries, itemId, &ItemDB::Id);
    return entry == entries.end() ? 0 : (*entry)->Num.value();
  };
  const auto handOut = [&] {
    tap(pane->allocateButton());
    wait(0.5);
    tap(Lang::OK());
    wait(1);
  };
  // The first member is chosen at first: the chairman, who so receives into the bag shown here.
  const auto receiver = pane->members()->selected<GuildMemberDB>();
  ASSERT_TRUE(receiver);
  ASSERT_EQ(receiver->Id, player()->entityId);
  const int soulsBefore = Global::bagMgr()->getItemCountById(soulOfMaelis);
  const auto received = [&] {
    return Global::bagMgr()->getItemCountById(soulOfMaelis) - soulsBefore;
  };
  const std::size_t logged = hall().handOuts.size();
  tapStock(soulOfMaelis);
  EXPECT_EQ(countIn(pane->pickedEntries(), soulOfMaelis), 1) << "one a tap";
  handOut();
  waitFor(Lang::AllocateSuccess());
  EXPECT_EQ(held(soulOfMaelis), 1);
  EXPECT_EQ(received(), 1) << "the one picked, once";
  ASSERT_EQ(hall().handOuts.size(), logged + 1);
  EXPECT_EQ(hall().handOuts.front()->ItemCount, 1);
  EXPECT_EQ(countIn(pane->stockEntries(), soulOfMaelis), 0);
  EXPECT_EQ(countIn(pane->pickedEntries(), soulOfMaelis), 1) << "the soul still held";

  handOut();
  EXPECT_EQ(heard<request::AllocationGuildItem>(), 2);
  EXPECT_EQ(held(soulOfMaelis), 0);
  ASSERT_EQ(hall().handOuts.size(), logged + 2);
  EXPECT_EQ(hall().handOuts.front()->ItemCount, 1);
  EXPECT_TRUE(pane->pickedEntries().empty()) << "nothing of it left to hand out";
  EXPECT_EQ(received(), 2) << "the storehouse's two, one at each hand-out";

  // Another leader hands a picked kind out meanwhile: the hand-out is refused, and nothing goes.
  const int other = pane->stockEntries().at(0)->Id;
  const int otherHeld = held(other);
  const int otherInBag = Global::bagMgr()->getItemCountById(other);
  tapStock(other);
  sandbox.game->act("guild.take", {std::to_string(other)});
  handOut();
  EXPECT_EQ(heard<request::AllocationGuildItem>(), 3);
  EXPECT_EQ(hall().handOuts.size(), logged + 2);
  EXPECT_EQ(countIn(pane->pickedEntries(), other), 1) << "left as it was";
  EXPECT_GT(otherHeld, 0);
  EXPECT_EQ(Global::bagMgr()->getItemCountById(other), otherInBag) << "nothing received";
}

TEST_F(GuildServices, TheCampStationsUpToTheVipSlotsAndRecallsWithItsIncome) {
  enterAsVeteran();
  sandbox.game->act("vip.set", {"7"});
  tapGuildSlot();
  tap(Lang::Camp());
  wait(1);
  auto camp = shown<GuildMercenaryLayer>();
  ASSERT_TRUE(camp);
  EXPECT_EQ(camp->counter()->value(), "0 / 2");
  const auto station = [&](int place) {
    const auto rows = findAll<GuildMercenaryCell>(camp->ownList());
    tap(rows.back()->button());
    wait(0.5);
    const auto picker = shown<DispatchedPane>();
    ASSERT_TRUE(picker);
    tap(findAll<DispatchedCell>(picker->list()).at(place));
    wait(1);
  };
  station(0);
  EXPECT_EQ(camp->counter()->value(), "1 / 2");
  station(0);
  EXPECT_TRUE(shown<DispatchedPane>()) << "a stationed hero cannot be picked";
  tap(findAll<DispatchedCell>(shown<DispatchedPane>()->list()).at(1));
  wait(1);
  EXPECT_EQ(camp->counter()->value(), "2 / 2");
  EXPECT_EQ(findAll<GuildMercenaryCell>(camp->ownList()).size(), 2u);
  EXPECT_EQ(heard<request::DispatchGuildMercenary>(), 2);

  tap(findAll<GuildMercenaryCell>(camp->ownList()).at(0)->button());
  waitFor(Lang::Camp_Tip());
  EXPECT_EQ(heard<request::RecallGuildMercenary>(), 0);
  tap(camp->toggleButton());
  tap(camp->toggleButton());
  tap(camp->toggleButton());
  wait(0.5);
  EXPECT_EQ(heard<request::RequestGuildMercenaryList>(), 1);

  tap(camp->windowClose());
  wait(1);
  EXPECT_TRUE(shown<GuildLayer>());
  comeBackAfter(std::chrono::hours(2));
  sandbox.game->act("vip.set", {"6"});
  tapGuildSlot();
  tap(Lang::Camp());
  wait(1);
  camp = shown<GuildMercenaryLayer>();
  EXPECT_EQ(camp->counter()->value(), "2 / 1");
  EXPECT_EQ(findAll<GuildMercenaryCell>(camp->ownList()).size(), 2u);
  const int silver = Global::dataMgr()->player()->Money;
  tap(findAll<GuildMercenaryCell>(camp->ownList()).at(0)->button());
  wait(1);
  EXPECT_EQ(heard<request::RecallGuildMercenary>(), 1);
  EXPECT_GT(Global::dataMgr()->player()->Money, silver);
  EXPECT_EQ(camp->counter()->value(), "1 / 1");
  tap(camp->windowClose());
  wait(1);
  EXPECT_TRUE(shown<GuildLayer>());
}

TEST_F(GuildServices, AMemberExpelledInTheCampIsToldAndClosingTheCampLeadsToTheGuildList) {
  enterAsVeteran();
  tapGuildSlot();
  tap(Lang::Camp());
  wait(1);
  const auto camp = shown<GuildMercenaryLayer>();
  ASSERT_TRUE(camp);
  sandbox.game->act("guild.expel");
  waitFor(Lang::YouLeaveGuild());
  wait(1);
  ASSERT_TRUE(shown<GuildMercenaryLayer>());
  tap(camp->windowClose());
  wait(1);
  EXPECT_TRUE(shown<GuildListLayer>());
  EXPECT_FALSE(shown<GuildLayer>());
}

}  // namespace
}  // namespace pelor::test
