#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "engine/controls/list/ListCollection.h"
#include "game/data/Config.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/activities/WonderfulDiscountDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/protocol/Requests.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/shop/ShopsCell.h"
#include "ui/shop/ShopsLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/guild/GuildRechargeRank.h"
#include "ui/toolkit/guild/GuildRechergeRankCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulDesc.h"
#include "ui/wonderful/WonderfulEntries.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"
#include "ui/wonderful/WonderfulParticular.h"

namespace pelor::test {
namespace {

using namespace server::request;
using namespace ui::wonderful;

// The timed quests of the sample world: two steps of one recharge goal, and the guild's recharge.
constexpr int firstStep = 501;
constexpr int guildQuest = 503;
// The quest of a word for the game on its store page.
constexpr int rateTheGame = 201;

class TimedEventsJourney : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  Ref<ui::hall::ActivityButton> eventButton() const {
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_WONDERFUL) return button;
    }
    return nullptr;
  }

  /// The hall's button stands out with its clip while some event is unseen.
  bool isAnimated() const {
    const auto button = eventButton();
    return button && !refCast<GameImageButton>(button->button());
  }

  void openList() {
    wait(0.5);
    tapPicture("hall/911");
    waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
    wait(0.5);
  }

  /// The rows of the list, top to bottom.
  std::vector<Ref<WonderfulCell>> rows() const {
    auto cells = findAll<WonderfulCell>(shown<WonderfulLayer>()->list());
    std::ranges::sort(cells, {}, [](const auto& cell) { return cell->y(); });
    return cells;
  }

  /// The row of the first entry that passes `test`, scrolled into view; null without one.
  Ref<WonderfulCell> rowWhere(const std::function<bool(const Ref<Object>&)>& test) {
    const auto list = shown<WonderfulLayer>()->list();
    const ListCollection& entries = list->dataProvider();
    for (int index = 0; index < entries.length(); ++index) {
      const Ref<Object> entry(entries.itemAt(index).object());
      if (!test(entry)) continue;
      list->scrollToDisplayIndex(index);
      wait(0.5);
      for (const auto& row : rows()) {
        if (Ref<Object>(row->data().object()) == entry) return row;
      }
    }
    return nullptr;
  }

  template <class Kind>
  Ref<WonderfulCell> rowOf() {
    return rowWhere([](const Ref<Object>& entry) { return refCast<Kind>(entry) != nullptr; });
  }

  Ref<WonderfulCell> rowOfQuest(int id) {
    return rowWhere([id](const Ref<Object>& entry) {
      const auto quest = refCast<DailyQuestDB>(entry);
      return quest && quest->id == id;
    });
  }

  /// Scrolls the row's entry into view first.
  void openDetail(const Ref<WonderfulCell>& row) {
    const Ref<Object> entry(row->data().object());
    const auto list = shown<WonderfulLayer>()->list();
    list->scrollToDisplayIndex(list->dataProvider().indexOf(entry));
    wait(0.5);
    for (const auto& shownRow : rows()) {
      if (Ref<Object>(shownRow->data().object()) == entry) tap(shownRow);
    }
    waitUntil([&] { return shown<WonderfulPane>() != nullptr; });
    wait(0.3);
  }

  void openGroup() {
    tap(shown<WonderfulPane>()->particular());
    waitUntil([&] { return shown<WonderfulParticular>() != nullptr; });
    wait(0.3);
  }
};

TEST_F(TimedEventsJourney, APlayerSeesTheEventsClaimsAStepAndTheHallCalmsDown) {
  sandbox.game->act("events.run");
  enterAsNewcomer();
  wait(1);
  EXPECT_TRUE(isAnimated());

  openList();
  // All new, but where the hot corner of the arena's or the complete one of the game's rating wins.
  for (const auto& row : rows()) {
    if (row->corner() != "activity/hot" && row->corner() != "activity/complete") {
      EXPECT_EQ(row->corner(), "activity/new");
    }
  }
  // The guild's recharge and the first step of the goal, whose second step shares its row; the
  // discount, the banner, the quests with a deadline, the counted summons, the arena's rank and the
  // trading draw.
  EXPECT_TRUE(rowOfQuest(guildQuest) && rowOfQuest(firstStep));
  EXPECT_FALSE(rowOfQuest(firstStep + 1));
  EXPECT_TRUE(rowOf<AcceptedQuestDB>());
  for (const int type : {Config::ActvityGameble, Config::ActvityArenaRank}) {
    EXPECT_TRUE(rowWhere([type](const Ref<Object>& entry) {
      const auto event = refCast<WonderfulDB>(entry);
      return event && event->type == type;
    })) << type;
  }
  for (const int type : {Config::BannerActivity, Config::TradingGachaActivity}) {
    EXPECT_TRUE(rowWhere([type](const Ref<Object>& entry) {
      const auto event = refCast<WonderfulGuideDB>(entry);
      return event && event->type == type;
    })) << type;
  }

  openDetail(rowOf<WonderfulDiscountDB>());
  const auto item = shown<WonderfulPane>()->item();
  ASSERT_TRUE(item);
  // The week's sale is the market's, which is open to every player: it leads there, and its goods
  // wear the discount.
  EXPECT_THAT(item->description()->text(), testing::HasSubstr("Prices at the Market: -20% while"));
  tap(item->goTo());
  waitUntil([&] {
    const auto market = shown<ui::shop::ShopsLayer>();
    return market && market->grid() && market->grid()->list()->rowAt(0);
  });
  const auto market = shown<ui::shop::ShopsLayer>();
  EXPECT_EQ(market->shopType(), Enums::ShopType_Money);
  const auto goods = refCast<ui::shop::ShopsCell>(market->grid()->list()->rowAt(0));
  ASSERT_TRUE(goods);
  EXPECT_TRUE(goods->goods()->isDisCount());
  EXPECT_TRUE(goods->badge());
  tap(market->windowClose());
  waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
  wait(0.5);
  EXPECT_EQ(rowOf<WonderfulDiscountDB>()->corner(), "");

  // The counted summons say what they count and what they bring, which the detail lists nowhere
  // else: the ten-summons paid for in gold, and one free. The count stands apart from "gold",
  // which it would read as a price.
  openDetail(rowWhere([](const Ref<Object>& entry) {
    const auto event = refCast<WonderfulDB>(entry);
    return event && event->type == Config::ActvityGameble;
  }));
  const auto counted = shown<WonderfulPane>()->item();
  ASSERT_TRUE(counted);
  EXPECT_THAT(counted->description()->text(),
              testing::HasSubstr("Pay gold for 10 ten-summons while the event lasts: the next is "
                                 "free."));
  tap(shown<WonderfulPane>()->windowClose());
  waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
  wait(0.5);

  // The sandbox counts the first step as recharged.
  sandbox.game->act("events.count", {std::to_string(firstStep), "100"});
  tap(shown<WonderfulLayer>()->windowClose());
  openList();
  EXPECT_EQ(rowOfQuest(firstStep)->corner(), "activity/complete");
  openDetail(rowOfQuest(firstStep));
  openGroup();
  const auto items = shown<WonderfulParticular>()->items();
  ASSERT_EQ(items.size(), 2U);
  const auto claim = items[0]->claim();
  ASSERT_TRUE(claim);
  tap(claim);
  tap(claim);
  waitFor("For");
  EXPECT_EQ(sandbox.game->visit().heard<GetDailyQuestReward>(), 1);
  tap("OK");
  wait(0.5);
  const auto listed = Global::dataMgr()->activityList();
  EXPECT_TRUE(std::ranges::none_of(listed, [](const auto& entry) {
    const auto quest = refCast<DailyQuestDB>(entry);
    return quest && quest->id == firstStep;
  }));

  // The rest is looked at: the banner and the guild's recharge.
  tap(shown<WonderfulParticular>()->windowClose());
  waitUntil([&] { return shown<WonderfulPane>() != nullptr; });
  tap(shown<WonderfulPane>()->windowClose());
  waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
  wait(0.5);
  // Each opening of the list makes its rows anew. A row leads to its detail or to its event's own
  // window, and from either back to the list; one whose window is not there leaves the list shown.
  const auto unseen = [&] {
    return rowWhere([](const Ref<Object>& entry) { return isNew(entry); });
  };
  for (int looked = 0; looked < 20 && unseen(); ++looked) {
    tap(unseen());
    wait(0.5);
    if (shown<WonderfulLayer>()) continue;
    for (const auto& window : findAll<GameWindows>(stage.get())) {
      if (window->windowClose()) {
        tap(window->windowClose());
        break;
      }
    }
    waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
    wait(0.5);
  }
  tap(shown<WonderfulLayer>()->windowClose());
  wait(1);
  EXPECT_FALSE(isAnimated());

  // The marks are the device's, and stay after a new start.
  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  openList();
  EXPECT_EQ(rowOf<WonderfulDiscountDB>()->corner(), "");
}

TEST_F(TimedEventsJourney, AWordForTheTownIsDoneByItsTapAndNotBefore) {
  sandbox.game->act("events.run");
  enterAsNewcomer();
  openList();
  const auto row = rowWhere([](const Ref<Object>& entry) {
    const auto quest = refCast<AcceptedQuestDB>(entry);
    return quest && quest->QuestId == rateTheGame;
  });
  ASSERT_TRUE(row);
  EXPECT_NE(row->corner(), "activity/complete") << "done before the player has said a word";
  openDetail(row);
  const auto item = shown<WonderfulPane>()->item();
  ASSERT_TRUE(item);
  EXPECT_FALSE(item->claim());
  ASSERT_TRUE(item->goTo());
  EXPECT_TRUE(item->goTo()->isEnabled());
  tap(item->goTo());
  waitFor("For A Word for the Town you receive:");
  EXPECT_EQ(sandbox.game->visit().heard<ComleteQuest>(), 1);
  ASSERT_FALSE(runtime.application().openedAddresses.empty()) << "paid for the page opened";
  EXPECT_THAT(runtime.application().openedAddresses.back(), testing::EndsWith("/store"));
  // The pane says the quest is done, and a second tap sends nothing.
  tap(findAll<GameButton>(shown<GetRewardPane>()).at(0));
  wait(0.5);
  EXPECT_EQ(item->progress()->text(), "1 / 1");
  EXPECT_FALSE(item->goTo()->isEnabled());
  tap(item->goTo());
  wait(0.5);
  EXPECT_EQ(sandbox.game->visit().heard<ComleteQuest>(), 1);
  // The list that it closes to no longer holds the quest.
  tap(shown<WonderfulPane>()->windowClose());
  waitUntil([&] { return shown<WonderfulLayer>() != nullptr; });
  EXPECT_FALSE(rowWhere([](const Ref<Object>& entry) {
    const auto quest = refCast<AcceptedQuestDB>(entry);
    return quest && quest->QuestId == rateTheGame;
  }));
}

TEST_F(TimedEventsJourney, AGuildsRankingNeedsAGuild) {
  sandbox.game->act("events.run");
  enterAsNewcomer();
  openList();
  openDetail(rowOfQuest(guildQuest));
  openGroup();
  const auto item = shown<WonderfulParticular>()->items().at(0);
  tap(item->rankButton());
  EXPECT_TRUE(shows("Join a guild first."));
  EXPECT_FALSE(shown<GuildRechargeRank>());
}

TEST_F(TimedEventsJourney, AGuildsMembersRankByWhatTheyRecharged) {
  sandbox.game->act("events.run");
  enterAsVeteran();
  sandbox.game->act("events.count", {std::to_string(guildQuest), "200"});
  openList();
  openDetail(rowOfQuest(guildQuest));
  openGroup();
  tap(shown<WonderfulParticular>()->items().at(0)->rankButton());
  waitUntil([&] { return shown<GuildRechargeRank>() != nullptr; });
  wait(0.5);
  EXPECT_EQ(sandbox.game->visit().heard<GuildRequsetDailyQuestRank>(), 1);
  auto cells = findAll<GuildRechergeRankCell>(shown<GuildRechargeRank>()->list());
  std::ranges::sort(cells, {}, [](const auto& cell) { return cell->y(); });
  ASSERT_GE(cells.size(), 4U);
  EXPECT_EQ(cells[0]->badge()->picture(), "images/rank_1");
  EXPECT_EQ(cells[2]->badge()->picture(), "images/rank_3");
  EXPECT_TRUE(cells[3]->badge()->digits());
  // The player recharged the most, and is the only one in green.
  EXPECT_EQ(cells[0]->item()->Id, player()->entityId);
  EXPECT_EQ(cells[0]->name()->color(), AssetsPack::LABEL_GREEN);
  EXPECT_EQ(cells[1]->name()->color(), AssetsPack::LABEL_WHITE);
  EXPECT_EQ(cells[0]->share()->value(), "66.67%");
  EXPECT_EQ(cells[1]->share()->value(), "16.67%");
  EXPECT_EQ(cells[2]->share()->value(), "10%");
  // The goal's words and the share keep within the row.
  for (const auto& cell : cells)
    EXPECT_LE(cell->share()->globalBounds().right(), cell->globalBounds().right());
  // The player's line shows its level, as its guild does.
  EXPECT_EQ(cells[0]->item()->Level, player()->Level);
}

}  // namespace
}  // namespace pelor::test
