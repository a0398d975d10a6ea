/*
 * Drives FormationRoleSprite with line-ups of FormationDate entries and checks where its figures
 * end up. A test makes entries, hands them over through show, lets the animations run with
 * advance, and reads the result back through placed or the figures themselves. Taps travel the
 * other way: the callback given to the stage collects the tapped entries in a list.
 */
#include "tests/ui/formation/FormationFixture.h"
#include "ui/formation/FormationRoleSprite.h"
#include "ui/formation/RoelMovieClip.h"
#include "ui/scene/combat/FormationDate.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::formation::FormationRoleSprite;
using ui::formation::RoelMovieClip;

class FormationStage : public testing::Test, public FormationFixture {
 protected:
  FormationStage() {
    enter();
    stageView = screen->add<FormationRoleSprite>(
        {.x = 20, .y = 50},
        FormationRoleSprite::FigureTap{
            screen.get(), [this](const Ref<FormationDate>& entry) { tapped.push_back(entry); }});
  }

  // Makes a new entry on each call, so a test keeps the returned one and passes it again for a
  // hero that stays.
  static Ref<FormationDate> entry(int roleId) {
    const auto made = make<FormationDate>();
    made->setRole(hero(roleId));
    return made;
  }

  void show(std::vector<Ref<FormationDate>> lineUp) {
    stageView->updataList(std::move(lineUp), {});
  }

  /// The hero on each place, by role id.
  std::vector<std::pair<int, int>> placed() const {
    std::vector<std::pair<int, int>> found;
    for (const auto& figure : stageView->figures()) {
      found.emplace_back(figure->tweenType(), figure->role()->roleId());
      const auto place = FormationRoleSprite::Places.at(figure->tweenType());
      // Holds only once a figure has stopped moving, so tests advance the clock before they call
      // this.
      EXPECT_EQ(figure->x(), place.x);
      EXPECT_EQ(figure->y(), place.y);
    }
    // The figures need not come in the order of their places: once Orrun drops onto place 0, the
    // first figure is still that of Maelis, on place 1.
    std::ranges::sort(found);
    return found;
  }

  Ref<FormationRoleSprite> stageView;
  std::vector<Ref<FormationDate>> tapped;
};

TEST_F(FormationStage, HeroesStandOnThePlacesInOrderWithoutGaps) {
  const auto a = entry(brannoc);
  const auto b = entry(maelis);
  // Empty slots take no place: the heroes in slots 1 and 3 stand on 0 and 1, and the stage writes
  // those places into the entries' index.
  show({nullptr, a, nullptr, b, nullptr});
  advance(0.5);
  EXPECT_THAT(placed(), ElementsAre(std::pair(0, brannoc), std::pair(1, maelis)));
  EXPECT_EQ(a->index, 0);
  EXPECT_EQ(b->index, 1);
}

TEST_F(FormationStage, FiguresThatStayWalkToTheirNewPlaces) {
  const auto a = entry(brannoc);
  const auto b = entry(maelis);
  const auto c = entry(tavi);
  show({a, b, c});
  advance(0.5);
  // Kept from before the change, to tell below whether the same figures walked on or new ones were
  // made.
  const auto figures = stageView->figures();

  // Brannoc leaves place 0: the others move down rather than drop in again.
  show({b, c});
  // Short enough to catch the walk under way; the half second after it lets the walk end.
  advance(0.05);
  EXPECT_TRUE(figures[1]->isRuning());
  advance(0.5);
  EXPECT_THAT(placed(), ElementsAre(std::pair(0, maelis), std::pair(1, tavi)));
  EXPECT_THAT(stageView->figures(), ElementsAre(figures[1], figures[2]));
  EXPECT_TRUE(figures[0]->isDisposed());

  // A hero put first pushes each of them one place up and drops onto place 0.
  const auto d = entry(orrun);
  show({d, b, c});
  advance(0.5);
  EXPECT_THAT(placed(), ElementsAre(std::pair(0, orrun), std::pair(1, maelis), std::pair(2, tavi)));
  EXPECT_EQ(stageView->figures()[0], figures[1]);
}

TEST_F(FormationStage, OnlyTheLatestLineUpGivenDuringAnimationsIsApplied) {
  const auto a = entry(brannoc);
  const auto b = entry(maelis);
  const auto c = entry(tavi);
  show({a});
  advance(0.05);
  show({a, b});
  advance(0.02);
  show({a, b, c});
  advance(0.02);
  // Comes 0.09 s after the first line-up, while the stage is still busy. Maelis, who was only in
  // the two line-ups between, must not appear at all.
  show({c, a});
  EXPECT_TRUE(stageView->isPending());
  advance(1);
  EXPECT_FALSE(stageView->isPending());
  EXPECT_THAT(placed(), ElementsAre(std::pair(0, tavi), std::pair(1, brannoc)));
}

TEST_F(FormationStage, ATapOnAFigureNamesItsEntry) {
  const auto a = entry(brannoc);
  show({a});
  advance(0.5);
  tap(stageView->figures().front());
  EXPECT_THAT(tapped, ElementsAre(a));
}

}  // namespace
}  // namespace pelor::test
