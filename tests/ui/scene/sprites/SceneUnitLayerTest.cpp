/*
 * Checks the order in which a SceneUnitLayer draws its figures and which of them it hides in the
 * hall. The layer cases fill it with hand-placed stubs, run a sorting, hiding or removing call and
 * then look at the children, where an earlier child lies behind a later one. The last case leaves
 * the layer aside and follows a totem, built by the fixture's `figure` and moved by its clocks,
 * from its start clip to its standing body.
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "tests/ui/scene/sprites/SpriteFixture.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/sprites/TTSceneUnit.h"

namespace pelor::test {
namespace {

/// A figure placed by hand, standing for the hall's NPCs and avatars where it says so.
class Stub : public SceneUnit {
 public:
  enum Kind { Battle, Npc, Avatar, OwnAvatar };

  // No unit is ever attached to a stub, so it makes its own unit data. `isLead` is what tells the
  // own avatar from the others, since isHallAvatar() is true for both kinds.
  Stub(std::string name, double y, Kind kind = Battle, int shape = 0, int dead = 0) : kind_(kind) {
    setName(std::move(name));
    setY(y);
    roleTextureId_ = shape;
    deadState_ = dead;
    unitData_ = make<UnitData>();
    unitData_->isLead = kind == OwnAvatar;
  }

  bool isNpc() const override { return kind_ == Npc; }
  bool isHallAvatar() const override { return kind_ == Avatar || kind_ == OwnAvatar; }

 private:
  Kind kind_;
};

class SceneUnitLayerTest : public SpriteFixture {
 protected:
  std::vector<std::string> order() const {
    std::vector<std::string> names;
    for (const auto& child : units->children()) names.push_back(child->name());
    return names;
  }

  template <class... Args>
  Ref<Stub> add(Args&&... args) {
    const auto stub = make<Stub>(std::forward<Args>(args)...);
    units->addUnit(stub);
    return stub;
  }

  // The stage belongs to the base class and so exists before this initializer runs.
  Ref<SceneUnitLayer> units = stage->add<SceneUnitLayer>();
};

TEST_F(SceneUnitLayerTest, DrawsTheDeadFirstThenDownTheScreenThenByShape) {
  add("low", 20, Stub::Battle, 5);
  add("high", 10);
  add("dead", 90, Stub::Battle, 0, 1);
  add("lowFirstShape", 20, Stub::Battle, 3);
  add("lowSameShape", 20, Stub::Battle, 5);
  // The dead figure leads in spite of its height of 90, then comes 10, then the three at 20 by
  // shape, 3 before 5. The two that tie on everything keep the order in which they were added.
  units->sortUnits();
  EXPECT_THAT(order(),
              testing::ElementsAre("dead", "high", "lowFirstShape", "low", "lowSameShape"));
}

// Nothing calls sortUnits here, so addUnit alone has to find the place. Of two equal heights, the
// later one goes in front.
TEST_F(SceneUnitLayerTest, InsertsByHeight) {
  add("a", 10);
  add("c", 30);
  add("b", 20);
  add("d", 30);
  EXPECT_THAT(order(), testing::ElementsAre("a", "b", "c", "d"));
}

TEST_F(SceneUnitLayerTest, DrawsNpcsBehindAvatarsOfAnyOtherHeight) {
  add("avatar", 100, Stub::Avatar);
  add("shop", 300, Stub::Npc);
  add("smith", 50, Stub::Npc);
  add("guard", 400, Stub::Npc);
  // NPCs compare as less than each other both ways, so their final order can depend on where they
  // start. Fixing the shop's index makes the start known.
  units->setChildIndex(units->childByName("shop"), 0);
  units->sortUnits();
  EXPECT_THAT(order(), testing::ElementsAre("shop", "smith", "guard", "avatar"));
  const auto far = make<Stub>("", 300, Stub::Npc);
  const auto near = make<Stub>("", 50, Stub::Npc);
  // A comparison that says "less" in both directions breaks the strict weak ordering that
  // std::sort demands, so it must not be passed to it.
  EXPECT_LT(SceneUnitLayer::compareByY(*far, *near), 0);
  EXPECT_LT(SceneUnitLayer::compareByY(*near, *far), 0) << "not a strict order";
}

TEST_F(SceneUnitLayerTest, DrawsTheOwnAvatarOverAllInTheBossOrder) {
  add("own", 10, Stub::OwnAvatar);
  add("near", 200);
  add("far", 100);
  add("dead", 300, Stub::Battle, 0, 1);
  // By height alone the own avatar, at 10, would lie behind the two other living figures.
  units->BossSortUnits();
  EXPECT_THAT(order(), testing::ElementsAre("dead", "far", "near", "own"));
}

TEST_F(SceneUnitLayerTest, HidesTheOtherPlayersInTheHall) {
  director->setSceneType(Enums::SceneType_City);
  const auto other = add("other", 10, Stub::Avatar);
  const auto own = add("own", 20, Stub::OwnAvatar);
  const auto npc = add("npc", 30, Stub::Npc);
  const auto label = make<Image>();
  other->setRoleTopTitleObj(label);
  units->hiddenUnit();
  EXPECT_FALSE(other->visible());
  EXPECT_FALSE(label->visible());
  EXPECT_TRUE(own->visible());
  EXPECT_TRUE(npc->visible());

  // Added after hiddenUnit, so the layer has to remember that it is hiding and apply this to new
  // arrivals as well.
  const auto newcomer = add("newcomer", 40, Stub::Avatar);
  const auto shadow = make<Image>();
  newcomer->takeoverShadow(shadow);
  newcomer->updateShadow();
  EXPECT_FALSE(newcomer->visible());
  EXPECT_FALSE(shadow->visible());

  units->showUnit();
  EXPECT_TRUE(newcomer->visible());
  EXPECT_TRUE(shadow->visible());
  EXPECT_TRUE(label->visible());

  director->setSceneType(1);
  units->hiddenUnit();
  const auto hidden = make<Stub>("hidden", 50);
  hidden->setVisible(false);
  units->addUnit(hidden);
  EXPECT_FALSE(hidden->visible()) << "outside the hall nothing is shown or hidden on entry";
}

TEST_F(SceneUnitLayerTest, RemovesAndReleases) {
  const auto stub = add("a", 10);
  // The test's own reference keeps the stub alive, so its state can still be read after the layer
  // lets go.
  units->removeUnit(stub);
  EXPECT_TRUE(stub->isDisposed());
  EXPECT_EQ(units->numChildren(), 0);
}

TEST_F(SceneUnitLayerTest, PlaysATotemsStartBeforeItsClipsAndBar) {
  storage->add("role/combat/8", {.clips = {{"mc_start", 6}, {"Stand"}}});
  storage->add("role/combat/9", {.clips = {{"Stand"}}});
  const auto ud = unit(0, 0, 8);
  ud->isTT = true;
  const auto totem = figure<TTSceneUnit>(ud);
  ASSERT_TRUE(totem->startClip());
  EXPECT_EQ(totem->startClip()->parent(), totem);
  EXPECT_FALSE(totem->roleMC());
  // The start clip holds the body back, and roleMC() stays empty until it has run out, which a
  // length of 6 does within this quarter second.
  advance(0.25);
  EXPECT_FALSE(totem->startClip());
  EXPECT_EQ(shown(*totem), "Stand");
  EXPECT_FALSE(totem->facesLeft());
  EXPECT_EQ(totem->numChildren(), 4) << "the body and the bar";

  // The pack does have a Stand, but the totem does not fall back to it.
  const auto broken = figure<TTSceneUnit>(unit(0, 0, 9));
  advance(2);
  EXPECT_FALSE(broken->roleMC()) << "a pack without its start clip shows nothing";
}

}  // namespace
}  // namespace pelor::test
