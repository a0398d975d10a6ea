/*
 * Checks the tooltip panels for life stones and for hero talents by filling a panel, letting it
 * settle and reading its labels, colours and buttons. What a stone's panel offers depends on the
 * model passed along with the stone, and the panel also listens to that model for later updates. A
 * talent's panel takes a talent and a hero through setItemInfo and is redrawn by updata. Panels
 * are often reused within a test, so leftovers from the previous content would show.
 */
#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRoleTalentGroupData.h"
#include "game/records/IntInt.h"
#include "game/records/LifeDB.h"
#include "game/records/RoleTalent.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/heroes/TooltipRoleTalent.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/life/LifeBussiness.h"
#include "ui/toolkit/life/LifeToopTipBase.h"

namespace pelor::test {
namespace {

constexpr int stoneSeed = 100;
constexpr int brightFang = 401;

class GrowthPanels : public testing::Test, public TestUi {
 protected:
  GrowthPanels() { enter(); }

  // Takes the first label whose whole text matches. Without one, the test is marked as failed but
  // runs on with 0, so the colour check after it fails as well.
  Rgb colorOf(std::string_view text) {
    for (const auto& label : findAll<GameLabel>(screen)) {
      if (label->text() == text) return label->color();
    }
    ADD_FAILURE() << "No label reads " << text;
    return 0;
  }
};

TEST_F(GrowthPanels, AStoneHasAPriceInTheShopAndExperienceElsewhere) {
  // The 30 is the experience gathered so far, the left part of 30/240.
  const auto stone = LifeDB::create(brightFang, 30);
  const auto goods = make<LifeBussiness>(LifeBussiness::SHOP, stone);
  goods->price = 75;
  const auto panel = screen->add<LifeToopTipBase>();
  panel->setItemInfo(stone, nullptr, goods);
  settle();
  EXPECT_EQ(colorOf("75"), AssetsPack::LABEL_RED);
  EXPECT_TRUE(shows(Lang::Life_Exchange()));
  EXPECT_FALSE(shows("30/240"));

  // The same panel now shows the stone from the bag: the price has to go, and the experience takes
  // its place.
  panel->setItemInfo(stone, nullptr, make<LifeBussiness>(LifeBussiness::BAG, stone));
  settle();
  EXPECT_FALSE(shows("Price"));
  EXPECT_TRUE(shows("30/240"));
  EXPECT_TRUE(shows("Put on"));

  // Without a model there is nothing to act on, so the panel has no buttons.
  panel->setItemInfo(LifeDB::create(stoneSeed));
  settle();
  EXPECT_TRUE(shows("Experience  +300"));
  EXPECT_TRUE(findAll<GameButton>(panel).empty());
}

TEST_F(GrowthPanels, AStonesPanelTalksToItsLatestModelOnly) {
  const auto stone = LifeDB::create(brightFang);
  const auto earlier = make<LifeBussiness>(LifeBussiness::BAG, stone);
  const auto worn = make<LifeBussiness>(LifeBussiness::EQUIP, stone);
  std::vector<std::string> tapped;
  // The event carries the tapped button, whose label is noted; a handler run twice would leave two
  // entries.
  worn->on(Event::Triggered, screen,
           [&](Event& event) { tapped.push_back(event.data().as<Ref<GameButton>>()->label()); });
  const auto panel = screen->add<LifeToopTipBase>();
  // Replaces one model by another, then sets the latter again. The panel has to let go of the
  // first and must not subscribe to the second twice.
  for (const auto& model : {earlier, worn, worn}) panel->setItemInfo(stone, nullptr, model);
  settle();
  tap("Take off");
  EXPECT_THAT(tapped, testing::ElementsAre("Take off"));

  worn->dispatch(GameEvent::UPDATE_SELECTLIFE_SCORE, 450);
  // Sent after the 450, so a panel that still listened to the earlier model would no longer show
  // it.
  earlier->dispatch(GameEvent::UPDATE_SELECTLIFE_SCORE, 0);
  settle();
  EXPECT_TRUE(shows("Gains 450 experience"));
  // An update without a value takes the line away.
  worn->dispatch(GameEvent::UPDATE_SELECTLIFE_SCORE);
  settle();
  EXPECT_FALSE(shows("Gains"));
}

TEST_F(GrowthPanels, ATalentsRequirementsAreGreenOnceMet) {
  // The text is the requirement to look for, as reached/needed. The talent's own level sets what
  // is needed: hero level 20 at level 0 and 24 at level 5, or level 4 of the talent before it at
  // level 3.
  struct Case {
    int heroLevel, talentLevel, frontLevel;
    const char* text;
    bool isMet;
  };
  const auto panel = screen->add<TooltipRoleTalent>();
  // Reaching the number exactly is enough: 24/24 and 4/4 are green, one less is red.
  for (const Case& test : {Case{15, 0, 0, "15/20", false}, Case{24, 5, 0, "24/24", true},
                           Case{23, 5, 0, "23/24", false}, Case{30, 3, 4, "4/4", true},
                           Case{30, 3, 3, "3/4", false}}) {
    // A fresh hero for each case, so talent levels don't carry over.
    const auto hero = sampleHero(brannoc, test.heroLevel);
    const auto& talents = hero->roleTalentLists();
    // Talent 0 is the prerequisite of talent 1, so its level is the left number in 4/4 and 3/4.
    talents[0]->upLevel(test.frontLevel);
    talents[1]->upLevel(test.talentLevel);
    panel->setItemInfo(talents[1], hero);
    panel->updata();
    settle();
    EXPECT_EQ(colorOf(test.text), test.isMet ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED);
  }
}

TEST_F(GrowthPanels, ATalentWhosePrerequisiteIsOutsideTheTreeShowsOnlyTheHeroLevel) {
  constexpr int group = 990;
  sheets.add<SheetRoleTalentGroupData>({{.GroupId = group,
                                         .Position = 0,
                                         .OpenLevel = 4,
                                         .FrontTalentPos = 12,
                                         .Name = "Far",
                                         .Icon = 1},
                                        {.GroupId = group,
                                         .Position = 1,
                                         .OpenLevel = 4,
                                         .FrontTalentPos = 1,
                                         .Name = "Near",
                                         .Icon = 2}});
  const auto hero = sampleHero(brannoc, 30);
  const auto panel = screen->add<TooltipRoleTalent>();
  for (const int position : {0, 1}) {
    // The second names the first position's slot, which this hero's own tree fills; the first
    // names a slot that no tree has.
    const auto talent = RoleTalent::CreatRoleTalent(group, position, make<IntInt>(), hero);
    // The second round passes no hero to the panel, which must still show the level requirement.
    panel->setItemInfo(talent, position == 0 ? hero : nullptr);
    EXPECT_NO_THROW(panel->updata());
    settle();
    EXPECT_TRUE(shows("Hero level")) << position;
  }
  // The group has rows for positions 0 and 1 only, so this talent has none; the panel just has to
  // get through without throwing.
  panel->setItemInfo(RoleTalent::CreatRoleTalent(group, 5, make<IntInt>(), hero), hero);
  EXPECT_NO_THROW(panel->updata());
}

TEST_F(GrowthPanels, ATalentsButtonWorksOnce) {
  int calls = 0;
  const auto hero = sampleHero(brannoc, 90);
  const auto talent = hero->roleTalentLists()[0];
  // The callback is handed over once, at construction, and the redraws below don't renew it.
  const auto panel = screen->add<TooltipRoleTalent>(Callback<void()>{screen, [&] { ++calls; }});
  panel->setItemInfo(talent, hero);
  // The button is still there to tap on the second round, but the tap no longer reaches the
  // callback.
  for (int i = 0; i < 2; ++i) {
    panel->updata();
    settle();
    tap("Show materials");
  }
  EXPECT_EQ(calls, 1);

  // At level 20 the talent is complete: the next gain reads +0, the button says so, and the hero
  // level is no longer asked for.
  talent->upLevel(20);
  panel->updata();
  settle();
  EXPECT_TRUE(shows("+1600  +0"));
  EXPECT_EQ(findAll<GameButton>(panel).at(0)->label(), "Mastered");
  EXPECT_FALSE(shows("Hero level"));
}

}  // namespace
}  // namespace pelor::test
