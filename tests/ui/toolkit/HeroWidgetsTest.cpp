/*
 * Checks the widgets that draw a hero: star rows, name, standing figure, card and property list.
 * Much of the art arrives only after a request, so the tests call settle before they look, and
 * several set a new value before the old one has arrived to see that the latest wins. Widgets are
 * refilled in place, and child counts, clip names and positions reveal parts left over from
 * earlier. The property tests also enter the game, since the player adds to a hero's figures.
 */
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/data/sheets/SheetAchievementPropData.h"
#include "game/data/sheets/SheetPartnerStartAddInfoData.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/heroes/PartnerCard.h"
#include "ui/toolkit/heroes/PartnerName.h"
#include "ui/toolkit/heroes/PartnerPropPane.h"
#include "ui/toolkit/heroes/PropPane.h"
#include "ui/toolkit/heroes/RoelMovieClip.h"
#include "ui/toolkit/heroes/Star.h"
#include "ui/toolkit/heroes/StarPane.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The helpers turn a row of children into names or positions that a test can compare in one go.
class HeroWidgets : public testing::Test, public TestUi {
 protected:
  /// Each shown child of `row`: "lit" or "dim" for a plain star, its clip's name for the others.
  static std::vector<std::string> starsOf(const Ref<Sprite>& row) {
    const auto lit = Res::getImage("images/star");
    std::vector<std::string> stars;
    for (const auto& child : row->children()) {
      if (const auto clip = refCast<MovieClip>(child)) {
        // A clip that the juggler doesn't hold gets no time and stands still, which is marked
        // here.
        stars.push_back(clip->symName() + (juggler().contains(clip) ? "" : " (still)"));
      } else {
        const auto image = refCast<Image>(child);
        // A plain star is told by its texture: whatever doesn't share the lit star's texture
        // counts as dim.
        stars.push_back(image && image->texture() == lit->texture() ? "lit" : "dim");
      }
    }
    return stars;
  }

  static std::vector<double> xs(const Ref<Sprite>& row) {
    std::vector<double> found;
    for (const auto& child : row->children()) found.push_back(child->x());
    return found;
  }

  static std::vector<Ref<MovieClip>> clips(const Ref<Sprite>& root) {
    return findAll<MovieClip>(root);
  }
};

TEST_F(HeroWidgets, AStarRowLightsPlainStarsUpToFiveAndGlitteringOnesBeyond) {
  // Up to five, the count is the number of lit plain stars. Beyond that the row changes to clips
  // and shows count - 5 glittering ones: 6 gives one glittering and four still ones.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {"dim", "dim", "dim", "dim", "dim"}},
      {5, {"lit", "lit", "lit", "lit", "lit"}},
      {6,
       {"senior_star", "star_disable (still)", "star_disable (still)", "star_disable (still)",
        "star_disable (still)"}},
      {10, {"senior_star", "senior_star", "senior_star", "senior_star", "senior_star"}},
  };
  const auto row = screen->add<Star>(true);
  row->setCount(3);  // before the art has come
  settle();
  // The stars sit in the row's first child, not in the row itself.
  const auto slots = refCast<Sprite>(row->childAt(0));
  EXPECT_THAT(starsOf(slots), ElementsAre("lit", "lit", "lit", "dim", "dim"));
  EXPECT_THAT(xs(slots), ElementsAre(0, 27, 54, 81, 108));
  // The art is there by now, so each count must take effect at once, on the same slots and with no
  // stars left from the previous case.
  for (const auto& [count, stars] : cases) {
    row->setCount(count);
    EXPECT_THAT(starsOf(slots), ElementsAreArray(stars)) << count;
  }

  const auto upright = screen->add<Star>();
  upright->setCount(2);
  settle();
  std::vector<double> ys;
  for (const auto& star : refCast<Sprite>(upright->childAt(0))->children()) ys.push_back(star->y());
  // Without the flag the stars stand in a column, the first at the bottom, 25 apart.
  EXPECT_THAT(ys, ElementsAre(100, 75, 50, 25, 0));
}

TEST_F(HeroWidgets, AStarPaneAlignsItsStarsWithinItsWidth) {
  // Stars are 30 wide but only 26 apart. On the right the first stands at 240 - 30 = 210 and the
  // others go leftwards; the centre counts 26 for each, so it starts at (240 - 78) / 2 = 81. With
  // a width of 0 there is no right edge to align to, and the stars run from the left.
  const std::tuple<StarPane::Location, double, std::vector<double>> cases[] = {
      {StarPane::IN_PARENT_RIGHT, 240, {210, 184, 158}},
      {StarPane::IN_PARENT_LEFT, 240, {0, 26, 52}},
      {StarPane::IN_PARENT_CENTER, 240, {81, 107, 133}},
      {StarPane::IN_PARENT_RIGHT, 0, {0, 26, 52}},
  };
  for (const auto& [location, width, expected] : cases) {
    const auto pane = screen->add<StarPane>(location);
    pane->setWidth(width);
    pane->setStarNum(3);
    EXPECT_THAT(xs(pane), ElementsAreArray(expected)) << location << " " << width;
    EXPECT_EQ(pane->children().front()->width(), 30);
  }

  const auto pane = screen->add<StarPane>();
  pane->setStarNum(7);
  settle();
  // 7 - 5 gives two glittering stars; unlike the row above, the pane adds no dim ones.
  EXPECT_THAT(starsOf(pane), ElementsAre("senior_star", "senior_star"));
  // Even the largest count stops at five stars.
  pane->setStarNum(std::numeric_limits<std::int32_t>::max());
  settle();
  EXPECT_THAT(starsOf(pane), ElementsAre("senior_star", "senior_star", "senior_star", "senior_star",
                                         "senior_star"));
  pane->setStarNum(4);
  // Follows at once on the 4, and the two stars too many must be gone without a settle.
  pane->setStarNum(2);
  EXPECT_THAT(starsOf(pane), ElementsAre("lit", "lit"));
  EXPECT_EQ(pane->star(), 2);
}

TEST_F(HeroWidgets, ANameIsFollowedByTheStepWithinItsQualityColour) {
  // Qualities 2, 4, 7, 11 and 16 start a colour and have no suffix. The suffix doesn't restart
  // with each colour but runs on: 3 gives 1, 5 and 6 give 2 and 3, 8 to 10 give 4 to 6, and 12 to
  // 15 give 7 to 10. A negative quality has none.
  const std::pair<int, int> suffixes[] = {{1, 0},  {2, 0},   {3, 1},  {4, 0},  {5, 2},
                                          {6, 3},  {7, 0},   {8, 4},  {10, 6}, {11, 0},
                                          {12, 7}, {15, 10}, {16, 0}, {-1, 0}};
  for (const auto& [quality, suffix] : suffixes)
    EXPECT_EQ(PartnerName::suffixOf(quality), suffix) << quality;

  const auto name = screen->add<PartnerName>(160);
  name->setRole(sampleHero(maelis, 1, 1, 12));
  settle();
  const auto images = findAll<Image>(name);
  ASSERT_EQ(images.size(), 2);
  const double together = images[0]->width() + images[1]->width();
  // Name and suffix are centred as one block: if they were 100 and 20 wide, the name would start
  // at (160 - 120) / 2 = 20.
  EXPECT_EQ(images[0]->x(), (160 - together) / 2);
  EXPECT_EQ(images[1]->x(), images[0]->x() + images[0]->width());
  EXPECT_EQ(name->width(), 160);
  EXPECT_EQ(name->height(), std::max(images[0]->height(), images[1]->height()));

  // Two heroes in one frame: only the latest is drawn.
  name->setRole(sampleHero(tavi, 1, 1, 11));
  name->setRole(sampleHero(brannoc, 1, 1, 11));
  settle();
  const auto plain = findAll<Image>(name);
  // Quality 11 has no suffix, so a second image could only come from the hero set first.
  ASSERT_EQ(plain.size(), 1);
  EXPECT_EQ(plain[0]->texture(), Res::getImage("roleIcon/rolename/101")->texture());
  // A name needs a hero, whereas the figure in the next test accepts null and empties itself.
  EXPECT_THROW(name->setRole(nullptr), Error);
}

TEST_F(HeroWidgets, AFigureStandsOnItsShadowAndFollowsOnlyTheLatestHero) {
  const auto figure = screen->add<RoelMovieClip>();
  const auto maelisHero = sampleHero(maelis);
  figure->setRole(maelisHero);
  settle();
  ASSERT_EQ(figure->numChildren(), 2);
  // The shadow is the first child and so lies beneath the figure.
  EXPECT_EQ(figure->childAt(0)->position(), (Point{-88, -170}));
  EXPECT_EQ(figure->childAt(0)->alpha(), 0.7);
  const auto standing = refCast<MovieClip>(figure->childAt(1));
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->symName(), "Stand");
  EXPECT_EQ(standing->scaleX(), 1.2);
  EXPECT_TRUE(juggler().contains(standing));

  figure->setRole(maelisHero);
  settle();
  // Setting the same hero again keeps the very same clip, so its animation doesn't start over.
  EXPECT_EQ(figure->childAt(1), standing);

  figure->setRole(sampleHero(tavi));
  figure->setRole(sampleHero(brannoc));
  settle();
  // The reference held here keeps the old clip alive, so it can still be asked whether the figure
  // disposed of it.
  EXPECT_TRUE(standing->isDisposed());
  ASSERT_EQ(clips(figure).size(), 1);
  // The pack is the one of the hero set last; the art of the one before must not appear, even if
  // it arrives late.
  EXPECT_EQ(clips(figure)[0]->pack(), Res::getMovieClip("role/combat/101", "Stand")->pack());

  figure->playAm();
  // The flash is added on top at once and removes itself when it has played.
  ASSERT_EQ(figure->numChildren(), 3);
  const auto flash = refCast<MovieClip>(figure->childAt(2));
  advance(0.1);
  EXPECT_EQ(flash->symName(), "shenjie");
  advance(2);
  EXPECT_EQ(figure->numChildren(), 2);

  figure->setRole(nullptr);
  // Without a hero only the shadow stays.
  EXPECT_EQ(figure->numChildren(), 1);
}

TEST_F(HeroWidgets, ACardGlowsFromSixStarsAndIsPaintedOnce) {
  const auto card = screen->add<PartnerCard>();
  const auto hero = sampleHero(maelis, 1, 7);
  card->setRole(hero);
  settle();
  // Names the card's glowing frames alone, leaving out its other clips, such as the glittering
  // stars.
  const auto frames = [&] {
    std::vector<std::string> names;
    for (const auto& clip : clips(card)) {
      if (clip->symName().starts_with("senior_card")) names.push_back(clip->symName());
    }
    return names;
  };
  EXPECT_THAT(frames(), ElementsAre("senior_card1"));
  const auto stars = findAll<StarPane>(card).at(0);
  // Seven stars show as two, since the glittering ones count from five.
  EXPECT_EQ(stars->star(), 2);
  const int parts = card->numChildren();

  // The same hero object with a new star level: the card must repaint, and not skip the hero as
  // already shown.
  hero->StarLevel = 8;
  card->setRole(hero);
  settle();
  EXPECT_THAT(frames(), ElementsAre("senior_card"));
  EXPECT_EQ(stars->star(), 3);
  // An equal number of children shows that the new painting replaced the old one and wasn't laid
  // over it.
  EXPECT_EQ(card->numChildren(), parts);

  const auto plain = screen->add<PartnerCard>();
  plain->setRole(sampleHero(tavi, 1, 0));
  settle();
  // A hero with no stars still shows one.
  EXPECT_EQ(findAll<StarPane>(plain).at(0)->star(), 1);
  EXPECT_TRUE(std::ranges::none_of(
      clips(plain), [](const auto& clip) { return clip->symName().starts_with("senior_card"); }));
}

// Enters the game first, because the property tests need a player.
class HeroProperties : public HeroWidgets {
 protected:
  HeroProperties() { enter(); }

  /// The value shown beside a row's title.
  std::string row(std::string_view title) {
    // Relies on a value being the next visible text after its title. If a title occurs twice, the
    // first one counts.
    const auto texts = visibleTexts();
    const auto found = std::ranges::find(texts, title);
    if (found == texts.end() || found + 1 == texts.end()) return "(no row)";
    return *(found + 1);
  }
};

TEST_F(HeroProperties, AptitudesShowToATenth) {
  // The figures are hundredths, rounded to tenths with halves going up: 1235 is 12.35 and reads
  // 12.4, and 5 is 0.05 and reads 0.1. A whole number drops its decimal, as 1200 does.
  const std::pair<int, std::string> cases[] = {{1234, "12.3"}, {1200, "12"}, {1235, "12.4"},
                                               {1249, "12.5"}, {0, "0"},     {5, "0.1"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(PropPane::aptitudeText(value), text) << value;
}

TEST_F(HeroProperties, EachPropertySplitsIntoItsOwnTheEquipmentsAndTheTalentsParts) {
  const auto hero = sampleHero(tavi);
  // The 100 is the total that includes the equipment's and the talents' parts, so attack is split
  // into 100 - 30 - 20 = 50 and the two additions.
  hero->PropList.assign(22, 100);
  hero->EquipmentPropList.assign(22, 0);
  hero->TalentPropList.assign(22, 0);
  hero->EquipmentPropList[6] = 30;
  hero->TalentPropList[6] = 20;
  hero->TalentPropList[7] = 5;
  // The achievement adds 7 to property 5, which is health.
  sheets.add(SheetAchievementPointData{.ID = 1, .PropGroupId = 1});
  sheets.add(SheetAchievementPropData{.ID = 1, .PropId = 5, .Value = 7});
  player()->addPropByachievementBoxId(1);
  player()->DesignationId = 2;  // 400 health and 12 armour
  // The title's figures count only after this call, so it comes after the id is set.
  player()->refeashDesignationProp();

  const auto pane = screen->add<PartnerPropPane>();
  pane->setRole(hero);
  settle();
  const auto aptitudes = hero->startAddInfo();
  EXPECT_EQ(row("Strength growth"), PropPane::aptitudeText(aptitudes->Strength));
  EXPECT_EQ(row("Strength"), "100");
  // One list, one way of naming a figure: "Strength growth 2.3" above "Strength 100".
  for (const auto& title : findAll<TitleLabel>(findAll<PropPane>(pane).at(0)))
    EXPECT_FALSE(title->title().ends_with(':')) << title->title();
  // 100 of the hero's own, 7 from the achievement and 400 from the title.
  EXPECT_EQ(row("Health"), "507");
  EXPECT_EQ(row("Attack"), "50 +30 +20");
  // 100 less the talents' 5, plus the title's 12, makes 107; the 5 follows separately.
  EXPECT_EQ(row("Armour"), "107 +5");
  // The equipment's part in green, then the talents' in cyan, at the markup's default size.
  const auto propRows = findAll<TitleLabel>(findAll<PropPane>(pane).at(0));
  // Stops the test here if rows are missing, as the next line reaches into the list by index.
  ASSERT_EQ(propRows.size(), 20);
  EXPECT_EQ(propRows[4 + 5]->value(),
            "50<font color='#ff00' size='14'> +30</font><font color='#f6ff' size='14'> +20</font>");
  EXPECT_EQ(row("Energy"), "100");
  // The hero has 100 in all 22 properties, but the pane leaves some without a row.
  EXPECT_EQ(row("Speed"), "(no row)");
  EXPECT_EQ(row("Strength bonus"), "(no row)");
  EXPECT_EQ(row("Faction:"), "Neutral");
  EXPECT_EQ(row("Class:"), "Hunter");
  EXPECT_TRUE(shows("A poacher, pardoned"));
  EXPECT_EQ(findAll<PropPane>(pane).at(0)->height(), 20 * PropPane::RowHeight);

  // A hero whose properties are yet to be worked out shows nought, and the rows are refilled.
  pane->setRole(sampleHero(maelis));
  settle();
  EXPECT_EQ(row("Attack"), "0");
  EXPECT_EQ(row("Faction:"), "Alliance");
}

}  // namespace
}  // namespace pelor::test
