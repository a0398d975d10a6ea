/*
 * Checks the panes that compose an item, raise a hero's talent or list where an item can be got,
 * against sample sheets and a server whose replies the test gives itself. The fixture enters a
 * player with money and chapter progress and extends four reward bundles. A composing test fills
 * the bag, gives the pane an entry, taps, then takes the waiting request and replies to it.
 * Because the request waits, a test can switch the entry or dispose of the pane before the reply
 * comes. What the pane tells its owner gathers in `descended` and `composed`.
 */
#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/list/ListRow.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/ItemDB.h"
#include "game/records/RoleTalent.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/content/SampleStorage.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/compose/CombatItemPane.h"
#include "ui/toolkit/compose/ComposeEffectManager.h"
#include "ui/toolkit/compose/ComposeItemPane.h"
#include "ui/toolkit/compose/MaterialIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::test {
namespace {

// Ids in the sample sheets. The tests count on their costs: one axe takes five of axeFragment and
// 800 money, and the first raise of the first talent takes two of talentStone and 2000.
constexpr int axe = 1011;
constexpr int axeFragment = 2011;
constexpr int cap = 1006;
constexpr int spoon = 1;
constexpr int talentStone = 14;
constexpr int soulOfBrannoc = 3101;
constexpr int blades = 1017;
constexpr int dagger = 1005;

/// The sample world, but for one asset.
class LackingStorage : public SampleStorage {
 public:
  explicit LackingStorage(std::string lacking) : lacking_(std::move(lacking)) {}
  // Denies the one name and passes other names on to the sample storage, so a test can take away a
  // single asset and keep the rest of its world.
  bool resExists(const std::string& name) const override {
    return name != lacking_ && SampleStorage::resExists(name);
  }

 private:
  std::string lacking_;
};

class Compose : public testing::Test, public TestUi {
 protected:
  /// Chapter 1 passed up to Wolf Run, and the first elite level, whose tries are used up today.
  Compose() {
    auto ann = newPlayer();
    ann->MaxNormalDungeonId = 2;
    ann->MaxEliteDungeonId = 10000;
    ann->Money = 5000;
    enter(ann);
    // Three fights use up the level's three tries, which is why its row reads "(0/3)" in the list
    // of sources.
    server.push().UpdateEliteLevelInfo(record<EliteLevelDB>([](auto& elite) {
      elite.Id = 10000;
      elite.CombatTimes = 3;
    }));
    // Brannoc's soul stone falls in Wolf Run and Boar Thicket, and in their elite levels.
    std::vector<SheetRewardData> rows;
    // The rows that a bundle already has are copied in ahead of the added soul stone, so what goes
    // to the sheets holds its former drops as well as the new one.
    for (const int bundle : {7002, 7004, 7101, 7102}) {
      for (const auto row : SheetRewardData::findByID(bundle)) rows.push_back(*row);
      rows.push_back({.ID = bundle, .rewardType = 7, .RewardId = soulOfBrannoc});
    }
    sheets.add(rows);
    settle();
  }

  // Sets the stock of an item rather than adding to it: after 5 and then 999 the bag holds 999. It
  // settles so that a pane set next reads the new stock.
  void give(int id, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
    settle();
  }

  /// A compose pane that counts what it tells its owner.
  Ref<ComposeItemPane> composePane() {
    // Both callbacks are bound to the screen and write to the fixture's fields, so a test can
    // still read the results after it has disposed of the pane.
    return screen->add<ComposeItemPane>(
        {.x = 300, .y = 80},
        Callback<void(const Ref<ItemDB>&)>{
            screen, [this](const Ref<ItemDB>& material) { descended.push_back(material); }},
        Callback<void()>{screen, [this] { ++composed; }});
  }

  /// Axe fragments become an axe, as the server tells it.
  void answerCompose(int result) {
    // The request must already be waiting. On success the bag changes go out ahead of the reply,
    // so the new stock is there when the pane hears of it. The fragments drop to 0 however many
    // were held; a result other than 0 leaves the bag as it was.
    auto request = server.take<request::ComposeItem>();
    if (result == 0) {
      server.push().UpdateOneBagItem(ItemDB::Item(axeFragment, 0), 0);
      server.push().UpdateOneBagItem(ItemDB::Item(axe, 1), 0);
    }
    request.reply(result);
    settle();
  }

  RecordList<ItemDB> descended;
  int composed = 0;
};

// Counts from a thousand up are shortened by cutting, not rounding: 1999 of 2500 reads "1k/2k".
// The colour comes from the full numbers, so that case is orange, 1999 being short of 2500.
TEST_F(Compose, AMaterialShowsWhatTheBagHoldsAgainstWhatIsNeeded) {
  const std::vector<std::tuple<int, int, std::string, Rgb>> cases{
      {0, 5, "0/5", AssetsPack::LABEL_ORANGE},
      {5, 5, "5/5", AssetsPack::LABEL_GREEN},
      {999, 1000, "999/1k", AssetsPack::LABEL_ORANGE},
      {1999, 2500, "1k/2k", AssetsPack::LABEL_ORANGE},
      {2000, 1, "2k/1", AssetsPack::LABEL_GREEN},
  };
  const auto icon = screen->add<MaterialIcon>({.x = 20, .y = 20});
  for (const auto& [held, needed, text, color] : cases) {
    give(axeFragment, held);
    // The third argument is the number needed; the 1 before it is the record's own count and must
    // not reach the label.
    icon->setData(ItemDB::Item(axeFragment, 1, needed));
    EXPECT_EQ(icon->countText(), text);
    EXPECT_TRUE(shows(text)) << text;
    EXPECT_EQ(findAll<GameLabel>(icon).at(0)->color(), color) << text;
  }
  // The record's own count is never shown.
  EXPECT_EQ(icon->itemIcon()->minShowCount(), 2147483647);
  icon->setData(nullptr);
  EXPECT_EQ(icon->countText(), "");
}

TEST_F(Compose, AMaterialWithoutItsLabelIsAPlainIcon) {
  // Built with false, the icon has no count label, so a need of 3 leaves the text empty, and both
  // a record and null must be taken without one.
  const auto icon = screen->add<MaterialIcon>({.x = 20, .y = 20}, false);
  icon->setData(ItemDB::Item(axe, 1, 3));
  icon->setData(nullptr);
  EXPECT_EQ(icon->countText(), "");
  EXPECT_FALSE(shows("/"));
}

// An empty list is not the same as no source: the axe and the spoon both give 0 rows, yet the
// notice comes for the spoon alone. One pane serves the cases in turn, so they also check that the
// rows and the notice of the item before have gone.
TEST_F(Compose, WhereToGetListsTheLevelsThatDropAnItem) {
  struct Case {
    int item;
    std::size_t rows;
    bool noDrop;
  };
  const std::vector<Case> cases{
      {cap, 1, false},
      // Elite levels are listed for soul stones alone.
      {axe, 0, false},
      {spoon, 0, true},
      {talentStone, 1, false},
      {soulOfBrannoc, 4, false},
  };
  const auto pane =
      screen->add<CombatItemPane>({.x = 200, .y = 100}, Callback<void(const GainSource&)>{});
  for (const auto& [item, rows, noDrop] : cases) {
    pane->setItem(ItemDB::Item(item));
    settle();
    EXPECT_EQ(findAll<ListRow>(pane).size(), rows) << item;
    EXPECT_EQ(pane->showsNoDrop(), noDrop) << item;
    EXPECT_EQ(shows(Lang::Level_Drop_Goods()), noDrop) << item;
  }
}

// The callback gets a variant: a passed level hands on its sheet row, the talent stone's entry an
// activity, and Return an empty value. A level not yet passed answers with a notice and hands on
// nothing.
TEST_F(Compose, WhereToGetHandsOnOnlyPassedLevels) {
  std::vector<GainSource> handed;
  const auto pane = screen->add<CombatItemPane>(
      {.x = 200, .y = 60}, Callback<void(const GainSource&)>{screen, [&](const GainSource& source) {
                                                               handed.push_back(source);
                                                             }});
  pane->setItem(ItemDB::Item(soulOfBrannoc));
  settle();
  const std::string chapter = "1: ";
  const std::string notPassed = " (" + Lang::Not_Passed() + ")";
  const std::vector<std::string> rows{
      chapter + "Wolf Run\n",
      chapter + "Boar Thicket\n" + notPassed,
      chapter + "The Howling Run\n" + Lang::Elite() + " (0/3)",
      chapter + "The Tusked Thicket\n" + Lang::Elite() + notPassed,
  };
  for (const auto& row : rows) EXPECT_TRUE(shows(row)) << row;

  tap(rows[1]);
  EXPECT_TRUE(shows(Lang::Not_Sweep1()));
  EXPECT_TRUE(handed.empty());
  // No tries left today, and still a way to the level.
  tap(rows[2]);
  // ASSERT ends the test here if nothing came, since reading the first element of an empty vector
  // is undefined. std::get then throws if the source is of another kind.
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(std::get<Row<SheetDungeonLevelData>>(handed[0])->ID, 10000);
  tap(findAll<MaterialIcon>(pane).at(0));
  EXPECT_EQ(handed.size(), 1u);
  tap(Lang::Return());
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(handed[1]));

  pane->setItem(ItemDB::Item(talentStone));
  settle();
  tap(Lang::Talent_GetTalentStone());
  ASSERT_EQ(handed.size(), 3u);
  EXPECT_EQ(std::get<ActivitySource>(handed[2]).actionId, 1);
}

// The first tap disables the button until the reply, so the second sends nothing. The two bursts
// play one after the other; 1.5 seconds after the reply both have ended and the owner has been
// told once.
TEST_F(Compose, AComposeIsSentOnceAndEndsWithItsEffects) {
  give(axeFragment, 7);
  const auto pane = composePane();
  const auto item = ItemDB::Item(axe);
  pane->setItem(item);
  settle();
  EXPECT_TRUE(shows("7/5"));
  EXPECT_EQ(pane->priceLabel()->count(), 800);
  tap(Lang::Synthetic());
  tap(Lang::Synthetic());
  server.flush();
  EXPECT_THAT(server.requests(), testing::ElementsAre("ComposeItem"));
  EXPECT_FALSE(pane->button()->isEnabled());
  answerCompose(0);
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  // A burst on the material, then one on the axe.
  EXPECT_EQ(findAll<MovieClip>(pane).size(), 1u);
  advance(1.5);
  EXPECT_TRUE(shows(Common::Substitute(Lang::Succ_Synthetic(), "Warden's Axe")));
  EXPECT_EQ(composed, 1);
  EXPECT_TRUE(shows("0/5"));
  EXPECT_TRUE(findAll<MovieClip>(pane).empty());
}

// The pushed items reach the bag whatever the pane shows, so the bag holds the axe. The reply
// finds another entry on show and brings no burst, message or callback. The wait of 3 seconds is
// twice what a shown success needs in the test above.
TEST_F(Compose, AReplyForAnEntryNoLongerShownPlaysNothing) {
  give(axeFragment, 5);
  const auto pane = composePane();
  pane->setItem(ItemDB::Item(axe));
  settle();
  tap(Lang::Synthetic());
  pane->setItem(ItemDB::Item(blades));
  answerCompose(0);
  advance(3);
  EXPECT_TRUE(findAll<MovieClip>(pane).empty());
  EXPECT_FALSE(shows(Common::Substitute(Lang::Succ_Synthetic(), "Warden's Axe")));
  EXPECT_EQ(composed, 0);
  EXPECT_EQ(Global::bagMgr()->getItemCountById(axe), 1);
}

// The storage is replaced before the pane is made and asks for its effects. With no bursts to wait
// for, the message and the callback come with the reply, so no time is advanced here.
TEST_F(Compose, WithoutItsEffectsASuccessStillEnds) {
  Res::init(make<LackingStorage>(ComposeEffectManager::Pack));
  const ExpectedFaults missing(ComposeEffectManager::Pack);
  give(axeFragment, 5);
  const auto pane = composePane();
  pane->setItem(ItemDB::Item(axe));
  settle();
  tap(Lang::Synthetic());
  answerCompose(0);
  EXPECT_TRUE(shows(Common::Substitute(Lang::Succ_Synthetic(), "Warden's Axe")));
  EXPECT_EQ(composed, 1);
}

// Missing material and missing money are met differently. With 4 of 5 fragments the button is
// disabled; with 799 of 800 money it stays enabled under a red price, and the tap brings a message
// and no request.
TEST_F(Compose, ARefusalOrAShortageSendsOrShowsNoMore) {
  give(axeFragment, 4);
  const auto pane = composePane();
  pane->setItem(ItemDB::Item(axe));
  settle();
  EXPECT_FALSE(pane->button()->isEnabled());

  give(axeFragment, 5);
  pane->setItem(ItemDB::Item(axe));
  player()->Money = 799;
  pane->setItem(ItemDB::Item(axe));
  EXPECT_EQ(findAll<GameLabel>(pane->priceLabel()).at(0)->color(), AssetsPack::LABEL_RED);
  EXPECT_TRUE(pane->button()->isEnabled());
  tap(Lang::Synthetic());
  EXPECT_TRUE(shows(Lang::MoneyNotEnough()));
  server.flush();
  EXPECT_THAT(server.requests(), testing::IsEmpty());

  // The entry is not set again, so the tap itself must weigh the current money, and 800 against a
  // price of 800 is enough. A refusal moves no items, which lets the second round send again.
  player()->Money = 800;
  for (const int code : {-2, -9}) {
    tap(Lang::Synthetic());
    answerCompose(code);
    EXPECT_TRUE(pane->button()->isEnabled());
  }
  EXPECT_TRUE(shows(Lang::textByName("ComposeItem_neg_2")));
  EXPECT_EQ(composed, 0);
}

// The text of a refusal does not depend on the pane: it shows when another entry has taken the
// place of the first and when the pane has been disposed of. Neither case counts as composed.
TEST_F(Compose, ARefusalIsToldAfterThePaneMovedOnOrClosed) {
  give(axeFragment, 5);
  const auto pane = composePane();
  pane->setItem(ItemDB::Item(axe));
  settle();
  tap(Lang::Synthetic());
  pane->setItem(ItemDB::Item(blades));
  answerCompose(-2);
  EXPECT_TRUE(shows(Lang::textByName("ComposeItem_neg_2")));
  advance(5);

  pane->setItem(ItemDB::Item(axe));
  settle();
  tap(Lang::Synthetic());
  pane->dispose();
  answerCompose(-3);
  EXPECT_TRUE(shows(Lang::textByName("ComposeItem_neg_3")));
  EXPECT_EQ(composed, 0);
}

TEST_F(Compose, EachMaterialTakesItsShareOfTheStock) {
  // Two of a kind, then one of another: each counts on its own against the whole stock.
  sheets.add<SheetItemComposeData>({{.ItemId = blades, .NeedItemId = axe, .NeedItemNum = 2},
                                    {.ItemId = blades, .NeedItemId = dagger, .NeedItemNum = 1},
                                    {.ItemId = blades, .NeedItemId = axe, .NeedItemNum = 2}});
  give(axe, 3);
  give(dagger, 1);
  const auto item = ItemDB::Item(blades);
  const auto pane = composePane();
  pane->setItem(item);
  settle();
  const auto& materials = item->matarialList();
  ASSERT_EQ(materials.size(), 3u);
  // Num holds the share of each row, dealt out in sheet order from 3 axes: the first row takes its
  // 2 and the third gets the 1 left over. The dagger's row draws on its own stock of 1.
  EXPECT_EQ(materials[0]->Num, 2);
  EXPECT_EQ(materials[1]->Num, 1);
  EXPECT_EQ(materials[2]->Num, 1);
  EXPECT_TRUE(pane->button()->isEnabled());
  EXPECT_EQ(pane->materialIcons().size(), 3u);

  tap(pane->materialIcons()[1]);
  ASSERT_EQ(descended.size(), 1u);
  EXPECT_EQ(descended[0], materials[1]);

  // An entry that the sheets lack shows nothing and offers nothing.
  pane->setItem(ItemDB::Item(9999));
  EXPECT_TRUE(pane->materialIcons().empty());
  EXPECT_FALSE(pane->button()->isEnabled());
}

// A talent node goes through the same pane as an item, under another button text. The model takes
// its level from the reply without the pane's help, so it still reaches 2 after the pane is gone,
// while `composed` stays at 1.
TEST_F(Compose, ARoleTalentIsRaisedByItsCostsAndTheModelTakesALateReply) {
  // The fixture has already entered a player, so the managers are renewed before a second one
  // enters with a hero.
  renewManagers();
  auto ann = newPlayer();
  ann->Money = 5000;
  enter(ann, {sampleHero(brannoc, 20)});
  give(talentStone, 10);
  const auto hero = Global::roleMgr()->getRoleById(brannoc);
  const auto& nodes = hero->roleTalentLists();
  const auto pane = composePane();

  // Might waits for Hardiness to rise above it.
  pane->setItem(nodes[1]);
  settle();
  tap(Lang::Life_Eat_btn());
  EXPECT_TRUE(shows(Common::Substitute(Lang::RoleTalentUpLevel_Error2(), "Hardiness")));

  pane->setItem(nodes[0]);
  settle();
  EXPECT_TRUE(shows("10/2"));
  EXPECT_EQ(pane->priceLabel()->count(), 2000);
  tap(Lang::Life_Eat_btn());
  tap(Lang::Life_Eat_btn());
  // The list found empty after this take shows that neither the tap on nodes[1] nor the second tap
  // on nodes[0] sent anything. `pos` counts from 1, so nodes[0] is 1.
  const auto raise = server.take<request::PartnerUpgradeTalent>();
  EXPECT_EQ(raise.roleId, brannoc);
  EXPECT_EQ(raise.pos, 1);
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  raise.reply(0, 1);
  advance(1.5);
  EXPECT_EQ(nodes[0]->level(), 1);
  EXPECT_TRUE(shows(Common::Substitute(Lang::RoleTalentSuccess(), "Hardiness", 1)));
  EXPECT_EQ(composed, 1);

  tap(Lang::Life_Eat_btn());
  // The level in a failing reply is ignored: it carries 0, and the node stays at 1.
  server.take<request::PartnerUpgradeTalent>().reply(-1, 0);
  settle();
  EXPECT_EQ(nodes[0]->level(), 1);
  EXPECT_TRUE(pane->button()->isEnabled());

  // Listening starts after the earlier raises, so the one announcement expected at the end belongs
  // to the late reply.
  std::vector<Ref<Role>> announced;
  Global::dataMgr()->on(GameEvent::UPDATE_TALENT, screen,
                        [&](Event& event) { announced.push_back(event.data().as<Ref<Role>>()); });
  tap(Lang::Life_Eat_btn());
  pane->dispose();
  server.take<request::PartnerUpgradeTalent>().reply(0, 2);
  advance(1.5);
  EXPECT_EQ(nodes[0]->level(), 2);
  EXPECT_EQ(composed, 1);
  // Its hero's window redraws all the same.
  EXPECT_THAT(announced, testing::ElementsAre(nodes[0]->role()));
}

}  // namespace
}  // namespace pelor::test
