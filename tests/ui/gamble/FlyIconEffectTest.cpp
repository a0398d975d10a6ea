/*
 * Plays whole draws through the gamble window and checks how the rewards are revealed: where the
 * icons land, how they glow, and when a hero's pop-up holds up the next one. The fixture's draw
 * taps a card, then an option on the page that opens, and answers the request with chosen rewards.
 * From there the tests move the clock by hand and look up the icons on the screen. The times are
 * counted from the reply, and draw itself already uses up a little of them.
 */
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/DetailsContent.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/GamebleParter.h"
#include "ui/gamble/GamebleParterCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/rewards/FlyIcon.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::gamble::DetailsContent;

using ui::gamble::FlyIconEffect;
using ui::gamble::GamebleParter;
using ui::gamble::GamebleParterCell;

constexpr int spoon = 1;   // quality 1
constexpr int urn = 2;     // quality 3
constexpr int scroll = 6;  // quality 4
constexpr int vipDraw = 4;

/// Draws through the window, and lets the reveal play.
class Reveal : public testing::Test, public TestUi {
 protected:
  Reveal() {
    // Must come before the open below, which finds the window by this id.
    WindowTable::provide<GamebleParter>(WindowIds::WINDOW_GAMEBLEPARTNER);
    auto ann = newPlayer();
    ann->Money = ann->Gold = 1'000'000;
    ann->VipLevel = 10;
    // Ann owns Maelis from the start, so drawing Maelis later shows soul stones.
    enter(ann, {sampleHero(maelis)});
    windows()->open(WindowIds::WINDOW_GAMEBLEPARTNER);
    settle();
  }

  /// Draws the option of the type with the argument, and has the server answer.
  void draw(int type, int arg, const RecordList<ResourceDB>& drawn) {
    for (const auto& card : findAll<GamebleParterCell>(frame)) {
      if (card->model()->type() == type) {
        tap(card->button());
        break;
      }
    }
    settle();
    const auto page = refCast<DetailsContent>(window()->page());
    for (const auto& cell : page->buttons()) {
      if (cell->option()->arg() == arg) tap(cell->button());
    }
    server.take<request::GambleParnter>().reply(0, drawn, 0, 0, 0, 0);
    settle();
  }

  // Needs the gamble window to be open, since it takes the first one found; after a close only
  // icons and the like can be used.
  Ref<GamebleParter> window() const { return findAll<GamebleParter>(frame).at(0); }
  std::vector<Ref<FlyIcon>> icons() const { return findAll<FlyIcon>(frame); }
  static Ref<ResourceDB> item(int id) { return ResourceDB::create(7, 1, id); }

  // The symbol name of the first clip inside the icon, or an empty string for an icon without a
  // glow.
  static std::string glowOf(const Ref<FlyIcon>& icon) {
    for (const auto& clip : findAll<MovieClip>(icon)) return clip->symName();
    return "";
  }
  bool heroPopUpShown() const { return !findAll<PartnerRewardEffect>(stage.get()).empty(); }
};

TEST_F(Reveal, TenRewardsLandInTwoRowsOfFiveInTheReplysOrder) {
  RecordList<ResourceDB> drawn;
  // The amounts run from 100 to 109, so each icon can be traced to its position in the reply.
  for (int i = 0; i < 10; ++i) drawn.push_back(ResourceDB::create(1, 100 + i));
  draw(1, 1, drawn);
  // The draw's reply has settled for 0.3 s already.
  advance(2.1);
  EXPECT_THAT(icons(), IsEmpty());
  advance(5);
  const auto landed = icons();
  ASSERT_EQ(landed.size(), 10u);
  for (std::size_t k = 0; k < landed.size(); ++k) {
    EXPECT_EQ(landed[k]->reward()->Num, 100 + static_cast<int>(k));
    // Columns are 120 apart and rows 100 apart, five to a row. For k = 7 that is column 2 of row
    // 1, so x = 164 + 240 = 404 and y = 230 + 100 = 330.
    EXPECT_EQ(landed[k]->position(), (Point{164 + (k % 5) * 120.0, 230 + (k / 5) * 100.0}));
  }
  EXPECT_TRUE(window()->reveal()->okButton());
}

TEST_F(Reveal, AnOwnedHeroShowsAsItsSoulStonesAndTheNextWaitsForItsPopUp) {
  draw(1, 0, {ResourceDB::create(3, -1, maelis), item(spoon)});
  advance(2.5 + 0.35);
  ASSERT_EQ(icons().size(), 1u);
  EXPECT_TRUE(icons()[0]->isRevealed());
  EXPECT_TRUE(shows("Soul of Maelis"));
  EXPECT_EQ(glowOf(icons()[0]), "yellow_guang");
  // Two rewards are centred on the same middle as the rows of five, x = 404, so the first stands
  // half a column to the left, at 344. A single row lies at 280, halfway between 230 and 330.
  EXPECT_EQ(icons()[0]->position(), (Point{344, 280}));
  EXPECT_TRUE(heroPopUpShown());
  // Time alone does not bring the second icon; only the OK below lets it go on.
  advance(5);
  EXPECT_EQ(icons().size(), 1u);

  tap("OK");
  settle();
  EXPECT_FALSE(heroPopUpShown());
  advance(0.5);
  EXPECT_EQ(icons().size(), 2u);
  EXPECT_TRUE(window()->reveal()->okButton());
  // A tap tells of the hero, not of the stones.
  tap(icons()[0]);
  settle();
  EXPECT_TRUE(shows("Lv.1"));
}

TEST_F(Reveal, GlowsFollowRarityAndTheSilverGambleLightsTheBlueOnes) {
  // Reads the icons anew at each call, so it serves both draws.
  const auto glows = [this] {
    std::vector<std::string> seen;
    for (const auto& icon : icons()) seen.push_back(glowOf(icon));
    return seen;
  };
  draw(1, 1, {item(urn), item(scroll), item(spoon)});
  advance(4);
  EXPECT_THAT(glows(), ElementsAre("blue_guang", "purple_guang", ""));

  // The OK ends the first reveal and the page button leads back to the cards, where draw begins.
  tap(window()->reveal()->okButton());
  tap(refCast<DetailsContent>(window()->page())->pageButton());
  settle();
  // The urn, of quality 3, glowed blue in the draw of type 1 and has no glow here, while the
  // scroll of quality 4 stays purple.
  draw(2, 3, {item(urn), item(scroll)});
  advance(4);
  EXPECT_THAT(glows(), ElementsAre("", "purple_guang"));
}

TEST_F(Reveal, TheRoyalDrawLandsInTheFirstOfSixColumns) {
  draw(3, vipDraw, {item(scroll)});
  advance(3);
  ASSERT_EQ(icons().size(), 1u);
  // Six columns centred on x = 404 begin two and a half columns to the left: 404 - 300 = 104.
  EXPECT_EQ(icons()[0]->position(), (Point{104, 280}));
}

TEST_F(Reveal, AnEmptyReplyOffersTheButtonsAndAClosedWindowSendsNoIcon) {
  draw(1, 1, {});
  advance(2.6);
  // With no icon to wait for, the buttons must still come, as the reveal is left through them.
  EXPECT_TRUE(window()->reveal()->okButton());

  tap(window()->reveal()->okButton());
  const auto page = refCast<DetailsContent>(window()->page());
  for (const auto& cell : page->buttons()) {
    if (cell->option()->arg() == 1) tap(cell->button());
  }
  server.take<request::GambleParnter>().reply(0, {item(spoon)}, 0, 0, 0, 0);
  settle();
  // Held weakly so that the test does not keep the reveal alive itself; being freed and being
  // disposed both count as ended.
  const Weak<FlyIconEffect> reveal = window()->reveal();
  // Closes before the first icon is due, so the four seconds after it would show one if the
  // reveal's timing ran on.
  windows()->closeWindow();
  advance(4);
  EXPECT_THAT(icons(), IsEmpty());
  EXPECT_TRUE(reveal.expired() || reveal.lock()->isDisposed());
}

}  // namespace
}  // namespace pelor::test
