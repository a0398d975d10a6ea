#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/render/Bitmap.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleDyncDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/bars/AddExpRole.h"
#include "ui/toolkit/bars/GameProgressBarMask.h"
#include "ui/toolkit/icons/DropIcon.h"
#include "ui/toolkit/icons/ExpeditionIcon.h"
#include "ui/toolkit/icons/IconData.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Icons : public testing::Test, public TestUi {
 protected:
  /// The numbers that are drawn from glyphs, once everything has been redrawn.
  std::vector<std::string> glyphs() {
    advance(0);
    std::vector<std::string> texts;
    for (const auto& number : findAll<ImageNumbers>(screen)) texts.push_back(number->text());
    return texts;
  }

  /// The left edges of the images that are `width` wide, within their parents.
  std::vector<double> imagesOfWidth(double width) {
    advance(0);
    std::vector<double> edges;
    for (const auto& image : findAll<Image>(screen)) {
      if (std::abs(image->width() - width) < 1e-6) edges.push_back(image->x());
    }
    return edges;
  }
};

TEST_F(Icons, ACountShowsFromTwoAndLongOnesInThousands) {
  const auto icon = screen->add<IconBase>();
  const std::pair<int, std::vector<std::string>> cases[] = {
      {2, {"2"}}, {1, {}}, {99'999, {"99999"}}, {100'000, {"100w"}}, {123'999, {"123w"}}};
  for (const auto& [count, shown] : cases) {
    icon->setData(ItemDB::Item(21, count));
    EXPECT_EQ(glyphs(), shown) << count;
  }
  icon->hideCount();
  EXPECT_THAT(glyphs(), IsEmpty());
}

/// The gaps between the runs of columns of `bounds` (in stage units, `pixels` to a unit) that hold
/// a pixel of a glyph's fill: one run for each glyph.
template <class IsFill>
std::vector<int> fillGaps(const Bitmap& shown, const Rect& bounds, double pixels, IsFill isFill) {
  const auto holdsFill = [&](int x) {
    for (int y = static_cast<int>(bounds.y * pixels);
         y < static_cast<int>(bounds.bottom() * pixels); ++y) {
      if (isFill(shown.pixel(x, y))) return true;
    }
    return false;
  };
  std::vector<std::pair<int, int>> runs;
  for (int x = static_cast<int>(bounds.x * pixels); x < static_cast<int>(bounds.right() * pixels);
       ++x) {
    if (!holdsFill(x)) continue;
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.emplace_back(x, x);
    }
  }
  std::vector<int> gaps;
  for (std::size_t i = 1; i < runs.size(); ++i) gaps.push_back(runs[i].first - runs[i - 1].second);
  return gaps;
}

// The digits of a count stand equally far apart, a 1 among them too: 110 gold reads "110", not
// "1 10". Measured between the columns that the white of 1171 fills, six times as large.
TEST_F(Icons, TheDigitsOfACountStandEquallyApartAOneAmongThem) {
  const auto icon = screen->add<IconBase>({.x = 10, .y = 10});
  icon->setScale(6);
  icon->setImageInfo("", 0, "", "", 1171);
  advance(0.5);
  const auto counts = findAll<ImageNumbers>(icon);
  ASSERT_EQ(counts.size(), 1u);
  ASSERT_EQ(counts[0]->text(), "1171");
  const Bitmap shown = stage.picture();
  // The picture's pixels to a unit of the stage, which is 450 high.
  const double pixels = shown.height() / 450.0;
  const auto gaps = fillGaps(shown, counts[0]->globalBounds(), pixels, [](Rgba pixel) {
    return pixel.red > 200 && pixel.green > 200 && pixel.blue > 200;
  });
  ASSERT_EQ(gaps.size(), 3u);
  // 1 to 1, 1 to 7 and 7 to 1, within a unit of the glyphs' own size of one another.
  const auto [least, most] = std::ranges::minmax(gaps);
  EXPECT_LE(most - least, 6 * pixels) << gaps[0] << " " << gaps[1] << " " << gaps[2];
}

// A life stone's level stands clear of its frame's rim in the small icons of the lists ("Lv.1" at
// the scale of the feeding picker), where the rim's rounded corner stood under the 1. Measured
// where the 1's white lies, six times as large, on the purple rim of a Bright Fang.
TEST_F(Icons, ALifeStonesLevelStandsClearOfItsFrameInASmallIcon) {
  const auto icon = screen->add<LifeIcon>({.x = 10, .y = 10});
  icon->setScaleOff(0.8);
  icon->setScale(6);
  icon->setData(LifeDB::create(401));
  advance(0.5);
  ASSERT_EQ(icon->level(), "1");
  const auto counts = findAll<ImageNumbers>(icon);
  ASSERT_EQ(counts.size(), 1u);
  const Bitmap withLevel = stage.picture();
  const double pixels = withLevel.height() / 450.0;
  const Rect one = findAll<Image>(counts[0]).back()->globalBounds();
  icon->setLevel("");
  advance(0.5);
  const Bitmap bare = stage.picture();
  const auto white = [](Rgba pixel) {
    return pixel.red > 200 && pixel.green > 200 && pixel.blue > 200;
  };
  const auto rim = [](Rgba pixel) { return pixel.blue > 120 && pixel.blue > pixel.green + 50; };
  int inked = 0;
  int onRim = 0;
  for (int y = static_cast<int>(one.y * pixels); y < static_cast<int>(one.bottom() * pixels); ++y) {
    for (int x = static_cast<int>(one.x * pixels); x < static_cast<int>(one.right() * pixels);
         ++x) {
      if (!white(withLevel.pixel(x, y))) continue;
      ++inked;
      if (rim(bare.pixel(x, y))) ++onRim;
    }
  }
  EXPECT_GT(inked, 0);
  EXPECT_EQ(onRim, 0) << "of " << inked;
}

// A life stone's icon writes its level as its tooltip does, "Lv.33", with no blank between "Lv."
// and the level: the dot stands about as close to the first digit as the digits stand to one
// another, a little further so that the 3's outline leaves it whole. Measured between the columns
// that the level's glyphs fill, six times as large.
TEST_F(Icons, ALifeStonesLevelFollowsItsLvAsCloseAsItsDigitsFollowOneAnother) {
  const auto icon = screen->add<LifeIcon>({.x = 10, .y = 10});
  icon->setScale(6);
  icon->setLevel("33");
  advance(0.5);
  const auto counts = findAll<ImageNumbers>(icon);
  ASSERT_EQ(counts.size(), 1u);
  ASSERT_EQ(counts[0]->text(), "l33");
  const Bitmap shown = stage.picture();
  const double pixels = shown.height() / 450.0;
  // The glyphs' light fill, white or gold.
  const auto gaps = fillGaps(shown, counts[0]->globalBounds(), pixels,
                             [](Rgba pixel) { return pixel.red > 200 && pixel.green > 150; });
  ASSERT_GE(gaps.size(), 3u);
  const int dotToDigit = gaps[gaps.size() - 2];
  const int digitToDigit = gaps.back();
  EXPECT_LE(dotToDigit - digitToDigit, 8 * pixels) << fmt::format("{}", fmt::join(gaps, " "));
}

// The large gold digits too, as the tower's floor shows them: "Floor 10", not "Floor 1 0".
// Measured between the columns that the gold of 10011 fills, three times as large.
TEST_F(Icons, TheLargeDigitsStandEquallyApartAOneAmongThem) {
  const auto number = screen->add<ImageNumbers>({.x = 10, .y = 10}, 2, largeDigitsGap);
  number->setScale(3);
  number->setNum(10011);
  advance(0.5);
  const Bitmap shown = stage.picture();
  const double pixels = shown.height() / 450.0;
  const auto gaps = fillGaps(shown, number->globalBounds(), pixels,
                             [](Rgba pixel) { return pixel.red > 140 && pixel.green > 90; });
  ASSERT_EQ(gaps.size(), 4u);
  // 1 to 0, 0 to 0, 0 to 1 and 1 to 1.
  const auto [least, most] = std::ranges::minmax(gaps);
  EXPECT_LE(most - least, 3 * pixels) << fmt::format("{}", fmt::join(gaps, " "));
}

TEST_F(Icons, LayersKeepTheirOrderAndHideTogether) {
  const auto icon = screen->add<IconBase>();
  icon->setEnabledImage(true);
  const auto mark = icon->childAt(0);
  icon->setData(ItemDB::Item(3101, 5));
  icon->setAlpha(0.5);
  advance(0);
  ASSERT_EQ(icon->numChildren(), 5);
  EXPECT_EQ(icon->childAt(0)->bounds(), (Rect{0, 0, 63, 63}));
  EXPECT_EQ(icon->childAt(0)->alpha(), 0.5);
  EXPECT_EQ(icon->childAt(1)->bounds(), (Rect{-9, -9, 81, 81}));
  EXPECT_EQ(icon->childAt(1)->alpha(), 1);
  EXPECT_EQ(icon->childAt(4), mark);
  EXPECT_THROW(icon->addToSlot(make<Sprite>(), 3), Error);

  icon->setEnabledImage(false);
  icon->setIsAlpha(false);
  icon->setData(ItemDB::Item(22, 3));
  advance(0);
  EXPECT_THAT(findAll<Image>(icon), IsEmpty());
  icon->setData(nullptr);
  icon->setEnabledImage(true);
  EXPECT_THAT(imagesOfWidth(81), ElementsAre(-9));
  EXPECT_EQ(icon->childAt(1), mark);
}

TEST_F(Icons, PicturesAreMadeAnewOnlyWhenTheyChange) {
  const auto icon = screen->addChild({}, IconBase::of(ItemDB::Item(21, 2)));
  advance(0);
  const auto picture = refCast<Image>(icon->childAt(0));
  const auto coloured = picture->texture();
  icon->setData(ItemDB::Item(21, 9));
  EXPECT_THAT(glyphs(), ElementsAre("9"));
  EXPECT_EQ(icon->childAt(0), picture);

  icon->setDisabled(true);
  settle();
  EXPECT_NE(refCast<Image>(icon->childAt(0))->texture(), coloured);
}

TEST_F(Icons, AHeroShowsItsStarsLevelAndAwakening) {
  const auto icon = screen->add<RoleIcon>();
  icon->setData(sampleHero(brannoc, 12, 5));
  EXPECT_THAT(imagesOfWidth(18), ElementsAre(0, 15, 30, 45, 60));
  EXPECT_THAT(glyphs(), ElementsAre("12"));

  const auto hero = sampleHero(brannoc, 80, 7);
  hero->SpellLevels.push_back(1);
  icon->setData(hero);
  EXPECT_THAT(imagesOfWidth(18), ElementsAre(0, 15));
  EXPECT_THAT(imagesOfWidth(36), ElementsAre(-10));
  icon->setData(sampleHero(brannoc, 80, 7));
  EXPECT_THAT(imagesOfWidth(36), IsEmpty());

  // A row holds five stars, also for a level no sheet has.
  icon->setData(sampleHero(brannoc, 80, std::numeric_limits<std::int32_t>::max()));
  EXPECT_THAT(imagesOfWidth(18), ElementsAre(0, 15, 30, 45, 60));

  icon->setData(make<IconData>("icon/21", 1, 40));
  EXPECT_THAT(imagesOfWidth(18), IsEmpty());
  EXPECT_THAT(glyphs(), ElementsAre("40"));
}

// A hero's fullest star rows, five stars or five senior stars, keep within the sides of his
// frame, of every grade's colour; five stars reached past the rim on both sides. Measured four
// times as large: the columns that the row paints against those that the icon paints without it.
TEST_F(Icons, AHerosFullestStarRowKeepsWithinTheSidesOfItsFrame) {
  const auto icon = screen->add<RoleIcon>({.x = 50, .y = 50});
  icon->setScale(4);
  icon->setShowLevel(false);
  const auto painted = [&](bool stars) {
    icon->setShowStar(stars);
    advance(0.5);
    return stage.picture();
  };
  icon->setVisible(false);
  const Bitmap none = painted(false);
  icon->setVisible(true);
  const double pixels = none.height() / 450.0;
  // The leftmost and rightmost columns where `shown` differs from `under`.
  const auto sides = [&](const Bitmap& shown, const Bitmap& under) {
    int left = shown.width();
    int right = -1;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < static_cast<int>(400 * pixels); ++x) {
        if (shown.pixel(x, y) == under.pixel(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return std::pair{left, right};
  };
  for (const int stars : {5, 10}) {
    for (const int quality : {1, 2, 4, 7, 15}) {
      icon->setData(sampleHero(brannoc, 30, stars, quality));
      const Bitmap bare = painted(false);
      const Bitmap starred = painted(true);
      const auto [frameLeft, frameRight] = sides(bare, none);
      const auto [rowLeft, rowRight] = sides(starred, bare);
      ASSERT_LE(rowLeft, rowRight) << stars << " stars";
      EXPECT_GE(rowLeft, frameLeft) << stars << " stars, quality " << quality;
      EXPECT_LE(rowRight, frameRight) << stars << " stars, quality " << quality;
    }
  }
}

TEST_F(Icons, ALifeStoneShowsItsLevel) {
  const auto icon = screen->add<LifeIcon>();
  icon->setData(LifeDB::create(201, 120));
  EXPECT_THAT(glyphs(), ElementsAre("l2"));
  icon->setData(nullptr);
  EXPECT_THAT(glyphs(), ElementsAre(""));
}

TEST_F(Icons, AnExpeditionHeroHasBarsOnlyWhileAlive) {
  const auto barsAt = [&](bool isEnemy, std::initializer_list<int> hpRates) {
    const auto icon = screen->add<ExpeditionIcon>(isEnemy);
    for (const int hpRate : hpRates) {
      icon->setRoleDync(record<RoleDyncDB>([&](auto& state) {
        state.HpRate = hpRate;
        state.Mp = 250;
      }));
    }
    std::vector<double> fills;
    for (const auto& bar : findAll<GameProgressBarMask>(icon)) fills.push_back(bar->percent());
    return fills;
  };
  EXPECT_THAT(barsAt(false, {0, 5000}), ElementsAre(0.5, 0.25));
  EXPECT_THAT(barsAt(true, {5000}), ElementsAre(0.5));
  EXPECT_THAT(barsAt(false, {5000, 0}), IsEmpty());
}

TEST_F(Icons, ADropIsMarkedIfAHeroCanWearItNow) {
  enter(newPlayer(), {sampleHero(brannoc)});
  const auto icon = screen->add<DropIcon>();
  const auto isMarked = [&](const Ref<IiconBaseData>& drop) {
    icon->setData(drop);
    return icon->numChildren() == 2;
  };
  EXPECT_TRUE(isMarked(ItemDB::Item(1005)));
  EXPECT_FALSE(isMarked(ItemDB::Item(1011)));
  EXPECT_TRUE(isMarked(ResourceDB::create(Enums::eResourceType_Item, 1, 1006)));
  EXPECT_FALSE(isMarked(ResourceDB::create(Enums::eResourceType_Gold, 1, 1006)));
}

TEST_F(Icons, ATapOpensTheRecordsTooltipUnlessTheScreenTakesIt) {
  const auto icon = screen->add<TriggeredIcon>({.x = 20, .y = 20});
  const std::pair<Ref<IiconBaseData>, const char*> cases[] = {
      {ResourceDB::create(Enums::eResourceType_Gold, 50), "Gold: 50"},
      {ResourceDB::create(Enums::eResourceType_PARTNER, 1, tavi), "Hits the weakest foe."},
      {ResourceDB::create(Enums::eResourceType_Item, 2, 22), "Gives a hero 300 experience."},
      {sampleHero(maelis), "Maelis"}};
  for (const auto& [data, text] : cases) {
    icon->setData(data);
    advance(0);
    tap(icon);
    EXPECT_TRUE(shows(text)) << text;
    tap(Point{790, 5});
  }
  icon->setData(ResourceDB::create(Enums::eResourceType_Exp, 50));
  tap(icon);
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());

  Ref<IiconBaseData> tapped;
  icon->setData(sampleHero(maelis));
  icon->callBackFun = {screen, [&](const Ref<IiconBaseData>& data) { tapped = data; }};
  tap(icon);
  EXPECT_EQ(tapped, icon->data());
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(Icons, APlayersPortraitTakesATapAtItsMiddleAtAnyScale) {
  for (const double scale : {1.0, 0.6}) {
    const auto head = screen->add<PlayerIcon>({.x = 20, .y = 20}, scale);
    head->setPlayerInfo(1, 30);
    advance(0);
    int taps = 0;
    head->on(Event::Triggered, screen, [&] { ++taps; });
    const Rect area = head->globalBounds();
    tap(Point{area.x + area.width / 2, area.y + area.height / 2});
    EXPECT_EQ(taps, 1) << scale;
    // The badge, which keeps its size, lies within.
    EXPECT_GE(area.x + area.width, 20 + 57 * scale + 29) << scale;
    head->dispose();
  }
}

TEST_F(Icons, AnIdWithoutARowIsAnEmptyBorderThatOpensNothing) {
  const auto icon = screen->add<TriggeredIcon>({.x = 20, .y = 20});
  for (const int type : {Enums::eResourceType_Item, Enums::eResourceType_PARTNER}) {
    const ExpectedFaults faults;
    icon->setData(ResourceDB::create(type, 5, 987'654));
    EXPECT_THAT(imagesOfWidth(81), ElementsAre(-9));
    tap(icon);
    EXPECT_EQ(Global::propUpSp()->numChildren(), 0);
  }
}

class ExperienceBar : public Icons {
 protected:
  Ref<AddExpRole> showAfterFight(int level, int exp, int levelBefore, int expBefore) {
    sheets.add<SheetPartnerLevelUpData>({{3, 100}, {4, 200}, {5, 300}, {6, 0}});
    const auto hero = sampleHero(brannoc, level);
    hero->Exp = exp;
    enter(newPlayer(), {hero});
    bar_ = screen->add<AddExpRole>(brannoc, levelBefore, expBefore);
    advance(0);
    return bar_;
  }
  double filled() const { return bar_->childAt(3)->width(); }

 private:
  Ref<AddExpRole> bar_;
};

TEST_F(ExperienceBar, FillsTheOldLevelAndThenTheNewOne) {
  showAfterFight(5, 20, 3, 40)->startAnimation();
  EXPECT_TRUE(shows("EXP +280"));
  EXPECT_NEAR(filled(), 32, 1e-6);
  advance(0.75);
  EXPECT_NEAR(filled(), 72, 1e-6);
  EXPECT_THAT(glyphs(), ElementsAre("3"));
  advance(0.5);
  EXPECT_NEAR(filled(), 80.0 * 20 / 300, 1e-6);
  EXPECT_THAT(glyphs(), ElementsAre("5"));
}

TEST_F(ExperienceBar, StandsStillAtALevelThatNeedsNothingOrHasNoRow) {
  for (const int level : {6, 7}) {
    renewManagers();
    showAfterFight(level, 30, level, 10)->startAnimation();
    advance(1);
    EXPECT_EQ(filled(), 0);
  }
}

}  // namespace

}  // namespace pelor::test
