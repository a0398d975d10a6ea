#include <algorithm>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Quad.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/DetailsContent.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/GamebleParter.h"
#include "ui/gamble/GamebleParterCell.h"
#include "ui/guide/HelpManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::gamble::DetailsContent;
using ui::gamble::GamebleParter;
using ui::gamble::GamebleParterCell;

/// The hero gamble of a player at VIP level 10, who holds a free gold ten-draw.
class GambleTour : public Tour {
 protected:
  GambleTour() {
    WindowTable::provide<GamebleParter>(WindowIds::WINDOW_GAMEBLEPARTNER);
    const auto ann = newPlayer();
    ann->VipLevel = 10;
    ann->Money = 120'000;
    ann->Gold = 3'400;
    ann->GambleFreeTimes = 3;
    ann->GambleFreeGoldCDTime = now() + 5 * 3600 + 62;
    ann->GambleFreeGoldTimes = 1;
    enter(ann, {sampleHero(brannoc, 14, 2)});
    server.push().UpdateGambleRoles({104, 106, 108});
    server.push().UpdateGambleRolesWeak(107);
    windows()->open(WindowIds::WINDOW_GAMEBLEPARTNER);
    advance(1);
  }

  Ref<GamebleParter> window() { return findAll<GamebleParter>(frame).at(0); }

  void choose(int type) {
    for (const auto& card : findAll<GamebleParterCell>(frame)) {
      if (card->model()->type() == type) {
        tap(card->button());
        break;
      }
    }
    advance(0.5);
  }

  void drawWith(int arg, const RecordList<ResourceDB>& drawn) {
    const auto page = refCast<DetailsContent>(window()->page());
    for (const auto& cell : page->buttons()) {
      if (cell->option()->arg() == arg) {
        tap(cell->button());
        break;
      }
    }
    server.take<request::GambleParnter>().reply(0, drawn, 0, 0, 0, 0);
  }
};

TEST_P(GambleTour, Chooser) {
  picture("gamble-chooser");
}

// The guide's first step at the chooser points at the silver card, its bubble on the gold card's
// picture, clear of the screen's right edge.
TEST_P(GambleTour, GuideAtTheChooser) {
  player()->NewbieGuideStep = SheetHelpData::findByActionId(119)->ID - 1;
  Global::helpMgr.set(make<ui::guide::HelpManager>());
  windows()->closeWindow();
  advance(1);
  windows()->open(WindowIds::WINDOW_GAMEBLEPARTNER);
  advance(1);
  picture("gamble-guide-chooser");
}

// The guide's step at the silver summons: the pointer from the left stops at the button's edge,
// clear of its words and of Summon ten.
TEST_P(GambleTour, GuideAtTheSilverSummons) {
  player()->NewbieGuideStep = SheetHelpData::findByActionId(7)->ID - 1;
  Global::helpMgr.set(make<ui::guide::HelpManager>());
  choose(1);
  advance(1);
  picture("gamble-guide");
}

// After the first silver summons, the guide points at the page's way back to the chooser, alone,
// and leaves its Summon once and Summon ten in sight.
TEST_P(GambleTour, GuideBackFromTheSilverSummons) {
  choose(1);
  player()->NewbieGuideStep = SheetHelpData::findByActionId(121)->ID - 1;
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  guide->TheRegistry(121, refCast<DetailsContent>(window()->page())->pageButton());
  advance(1);
  picture("gamble-guide-back");
}

// Back from the silver summons, the guide points at the gold card, its bubble over the silver one;
// then at the gold summons' Summon once, free as a newcomer's first one is, who holds no free
// ten-draw.
TEST_P(GambleTour, GuideAtTheGoldSummons) {
  player()->GambleFreeGoldCDTime = 0;
  player()->GambleFreeGoldTimes = 0;
  choose(1);
  player()->NewbieGuideStep = SheetHelpData::findByActionId(120)->ID - 1;
  Global::helpMgr.set(make<ui::guide::HelpManager>());
  tap(refCast<DetailsContent>(window()->page())->pageButton());
  advance(1);
  picture("gamble-guide-gold-card");
  choose(2);
  advance(1);
  EXPECT_EQ(player()->NewbieGuideStep, SheetHelpData::findByActionId(10)->ID - 1);
  picture("gamble-guide-gold");
}

// After the first gold summons, the guide points at the window's close button alone, and leaves
// the gold summons' words, its promotion, prices and buttons in sight.
TEST_P(GambleTour, GuideCloseAfterTheGoldSummons) {
  choose(2);
  player()->NewbieGuideStep = SheetHelpData::findByActionId(12)->ID - 1;
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  guide->TheRegistry(12, window()->windowClose());
  advance(1);
  picture("gamble-guide-close");
}

TEST_P(GambleTour, GoldPageWithAPromotion) {
  server.push().UpdateGamblePro(
      now() - 60, now() + 2 * 86400, "", "",
      {ResourceDB::create(3, 1, 106), ResourceDB::create(7, 1, 5), ResourceDB::create(2, 300)}, 240,
      2200, 3, 10, ResourceDB::create(3, 1, 108));
  choose(2);
  picture("gamble-gold");
}

TEST_P(GambleTour, PagesWithoutAPromotion) {
  for (const auto& [type, name] : {std::pair{1, "gamble-silver"}, std::pair{2, "gamble-gold-plain"},
                                   std::pair{3, "gamble-royal"}}) {
    choose(type);
    picture(name);
    tap(refCast<DetailsContent>(window()->page())->pageButton());
    advance(0.5);
  }
}

TEST_P(GambleTour, TenDrawRevealed) {
  choose(2);
  RecordList<ResourceDB> drawn;
  for (const int item : {1011, 2011, 5, 1012, 2, 6, 1017, 1, 23, 14})
    drawn.push_back(ResourceDB::create(7, 1, item));
  drawWith(3, drawn);
  advance(1.2);
  picture("gamble-opening");
  advance(6);
  picture("gamble-ten-revealed");
  // The ring of runes behind the cards ends above the row of its buttons: with only the backdrop
  // and the light behind the cards left in sight, no stroke of the ring crosses that row.
  const auto reveal = findAll<ui::gamble::FlyIconEffect>(stage.get()).at(0);
  ASSERT_TRUE(reveal->againButton() && reveal->okButton());
  const Rect row = reveal->againButton()->globalBounds().united(reveal->okButton()->globalBounds());
  for (const auto& child : reveal->children()) {
    const auto clip = refCast<MovieClip>(child);
    child->setVisible(refCast<Quad>(child) || (clip && clip->symName().ends_with("_over")));
  }
  const Bitmap light = stage.picture();
  const double scale = light.width() / stage->width();
  // A stroke is brighter than the light a few units above and below it; the glow only fades.
  constexpr int apart = 16;
  int crossed = 0;
  for (int y = static_cast<int>(row.y * scale); y < row.bottom() * scale; ++y) {
    for (int x = static_cast<int>(row.x * scale); x < row.right() * scale; ++x) {
      const int around = std::min(light.pixel(x, y - apart).red, light.pixel(x, y + apart).red);
      if (light.pixel(x, y).red > around + 40) ++crossed;
    }
  }
  EXPECT_EQ(crossed, 0) << "the ring crosses the buttons' row";
}

TEST_P(GambleTour, OwnedHeroTurnsToSoulStones) {
  choose(1);
  drawWith(0, {ResourceDB::create(7, 1, 2011), ResourceDB::create(3, -1, brannoc),
               ResourceDB::create(7, 1, 1)});
  advance(2.5 + 0.35 + 0.35 + 3);
  picture("gamble-owned-hero");
  tap("OK");
  advance(2);
  picture("gamble-owned-hero-stones");
}

// A hero of two stars comes as 10 soul stones, which fill the room that the words leave.
TEST_P(GambleTour, OwnedHeroOfTwoStars) {
  choose(1);
  drawWith(0, {ResourceDB::create(3, -1, maelis)});
  advance(2.5 + 0.35 + 3);
  picture("gamble-owned-hero-ten");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, GambleTour, testing::Values(450, 600));

}  // namespace pelor::test
