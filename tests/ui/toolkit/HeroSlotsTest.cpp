/*
 * Checks the data behind a hero's spell and gem slots, and the icon that shows a spell. The heroes
 * are samples built from an id, a level, a star count and a quality grade. Fetching the spell list
 * also writes to the hero: open slots at 0 become 1 in its record. Gem slots, in contrast, read
 * the hero anew at each question.
 */
#include <gmock/gmock.h>

#include "game/model/heroes/GemDB.h"
#include "game/model/heroes/SpellData.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"

namespace pelor::test {
namespace {

class HeroSlots : public testing::Test, public TestUi {};

TEST_F(HeroSlots, EachGradeUnlocksOneSpell) {
  // Gives the index of the spell that this grade unlocks, or 0 if it unlocks none.
  const auto unlocked = [](int hero, int quality) {
    const auto spell = SpellData::getQualitySpell(sampleHero(hero, 1, 1, quality));
    return spell ? spell->index() : 0;
  };
  EXPECT_EQ(unlocked(maelis, 3), 0);
  EXPECT_EQ(unlocked(maelis, 7), 4);
  EXPECT_EQ(unlocked(maelis, 12), 5);
  EXPECT_EQ(unlocked(tavi, 12), 0);
}

TEST_F(HeroSlots, LaterSpellsLagBehindTheHeroAndCostMore) {
  const auto hero = sampleHero(maelis, 45, 1, 7);
  hero->SpellLevels = {0, 2, 24, 5};
  std::vector<std::pair<int, bool>> offers;
  for (const SpellData& spell : SpellData::getSpellList(hero)) {
    // An offer stands only if the spell can rise and its slot is open; the cost is given either
    // way.
    offers.emplace_back(spell.needMoney(), spell.canUpLevel() && !spell.isLock());
  }
  const decltype(offers) expected = {
      {700, true}, {1500, true}, {39'000, true}, {40'000, false}, {35'000, false}};
  EXPECT_EQ(offers, expected);
  // Fetching the list has raised the open first slot from 0 to 1 in the record.
  EXPECT_EQ(hero->SpellLevels[0], 1);
}

// A locked slot reads level 1, as its tooltip shows it, but keeps its 0 in the record: the score
// counts what the record holds, and it rose once a locked spell's tooltip had been looked at, to
// fall back at the next entry.
TEST_F(HeroSlots, ALockedSlotReadsLevelOneAndLeavesTheRecordAsItWas) {
  const auto hero = sampleHero(maelis, 30, 1, 2);
  hero->SpellLevels = {0, 0, 0, 0};
  std::vector<int> shown;
  for (const SpellData& spell : SpellData::getSpellList(hero)) {
    // The record has four entries, so the awakening slot is left out of the comparison.
    if (spell.index() != SpellData::AwakeningSlot) shown.push_back(spell.level());
  }
  EXPECT_THAT(shown, testing::ElementsAre(1, 1, 1, 1));
  // At grade 2 the first two slots are open and now hold 1; the locked ones read 1 above but still
  // hold 0.
  EXPECT_THAT(hero->SpellLevels, testing::ElementsAre(1, 1, 0, 0));
}

TEST_F(HeroSlots, AStarTipShowsOnlyWhatTheLastStarAddedAndTakesTaps) {
  int taps = 0;
  const auto icon = screen->add<RoleSpellIcon>();
  icon->callBackFun = {screen, [&] { ++taps; }};
  // Set before the spell, so the icon shows the star's gain instead of its usual texts.
  icon->setStartip(true);
  icon->setSpell(SpellData::getSpellList(sampleHero(maelis, 1, 8)).front());
  settle();
  EXPECT_THAT(visibleTexts(), testing::ElementsAre(" +1"));
  tap(Point{30, 30});
  EXPECT_EQ(taps, 1);
}

TEST_F(HeroSlots, GemSlotsOpenAtLevelEightyAndFollowTheHero) {
  const auto ann = newPlayer();
  // The player owns four of item 41 before entering; the slot reports them below as Num.
  ann->ItemList = {ItemDB::Item(41, 4)};
  enter(ann);
  const auto hero = sampleHero(maelis, 79);
  // Fetched once and kept: the changes to the hero below must show through this same slot.
  const auto slot = GemDB::getGemList(hero).at(1);
  EXPECT_FALSE(slot->isOpen());
  EXPECT_FALSE(slot->equipGemed());

  hero->Level = 80;
  hero->GemList = {0, 3, 0};
  EXPECT_TRUE(slot->isOpen());
  // The slot holds gem 3, and with true the address is that of gem 4.
  EXPECT_EQ(slot->url(true), "gemIcon/4");
  EXPECT_EQ(slot->needItem()->Num, 4);
  EXPECT_EQ(slot->needItem()->needCount, 11);
}

}  // namespace

}  // namespace pelor::test
