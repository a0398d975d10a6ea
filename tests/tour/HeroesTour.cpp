/*
 * Shows the hero widgets filled with fixed sample heroes and takes a picture of each state. Both
 * tests enter first, then work on the screen they share with the fixture. Pop-ups are tapped away
 * before the next step, while widgets added to the screen stay for the later pictures.
 */
#include <algorithm>

#include "game/data/Enums.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/heroes/NamePane.h"
#include "ui/toolkit/heroes/PartnerCard.h"
#include "ui/toolkit/heroes/PartnerName.h"
#include "ui/toolkit/heroes/PartnerPropPane.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/heroes/RoelMovieClip.h"
#include "ui/toolkit/heroes/Star.h"
#include "ui/toolkit/heroes/StarPane.h"

namespace pelor::test {
namespace {

// Three columns fit side by side: indexes 0, 1 and 2 start at x 10, 273 and 536.
Placement column(int index) {
  return {.x = 10 + 263.0 * index, .y = 48};
}

TEST_P(Tour, HeroReveal) {
  enter();
  const auto reveal = [&](int amount, int hero) {
    windows()->popUp(
        make<PartnerRewardEffect>(ResourceDB::create(Enums::eResourceType_PARTNER, amount, hero),
                                  StrongCallback<void()>{}, Point{400, 225}));
  };
  // The two reveals differ in amount as well as hero: 0 is pictured as a new hero, -1 as one
  // already owned. The first is caught twice, at 0.3 and 1.8 seconds; the second only at 1.8, so
  // the two settled pictures compare.
  reveal(0, maelis);
  advance(0.3);
  picture("hero-flash");
  advance(1.5);
  picture("hero-new");
  tap("OK");
  reveal(-1, brannoc);
  advance(1.8);
  picture("hero-owned");
  tap("OK");

  // Counts on the ids after tavi belonging to sample heroes too.
  for (int i = 0; i < 3; ++i)
    screen->add<PartnerCard>(column(i))->setRole(sampleHero(tavi + i, 1, 5 + 2 * i));
  picture("hero-cards");
}

TEST_P(Tour, HeroWidgets) {
  enter();
  const auto hero = sampleHero(maelis, 30, 3, 12);
  // Sized before the writes by index below, which reach 21.
  hero->PropList.assign(22, 0);
  hero->EquipmentPropList.assign(22, 0);
  hero->TalentPropList.assign(22, 0);
  // Each property gets its own number, from 140 for id 1 to 940 for id 21, so a row showing the
  // wrong one stands out. Property 8 then has parts from both equipment and talents, property 5
  // from equipment alone.
  for (int id = 1; id < 22; ++id) hero->PropList[id] = 40 * id + 100;
  hero->EquipmentPropList[8] = 60;
  hero->TalentPropList[8] = 25;
  hero->EquipmentPropList[5] = 120;
  screen->add<PartnerPropPane>(column(0))->setRole(hero);

  screen->add<NamePane>({.x = 290, .y = 60})->setRole(hero);
  screen->add<PartnerName>({.x = 290, .y = 110}, 117)->setRole(sampleHero(brannoc, 1, 1, 15));
  screen->add<PartnerName>({.x = 290, .y = 145}, 117)->setRole(sampleHero(tavi, 1, 1, 4));
  const auto figure = screen->add<RoelMovieClip>({.x = 380, .y = 400});
  figure->setRole(hero);

  const int counts[] = {0, 3, 5, 7, 10};
  for (int i = 0; i < 5; ++i) {
    screen->add<Star>({.x = 540, .y = 60 + 34.0 * i}, true)->setCount(counts[i]);
    const auto pane =
        screen->add<StarPane>({.x = 540, .y = 240 + 30.0 * i}, StarPane::IN_PARENT_RIGHT);
    pane->setWidth(200);
    // The pane starts at one star, so the row for 0 shows 1 here, while the Star above takes the 0
    // itself.
    pane->setStarNum(std::max(counts[i], 1));
  }
  screen->add<Star>({.x = 750, .y = 270})->setCount(8);
  picture("hero-widgets");

  // The properties further down, with the parts of equipment and talents.
  stage.drag({130, 380}, {130, 150});
  advance(1);
  picture("hero-properties");
}

}  // namespace
}  // namespace pelor::test
