/*
 * Builds the request that asks for a fight, and the formation slots it can carry, and checks what
 * they answer without any server reply. The fixture enters a player first, since some checks
 * compare a slot's owner with that player. Its two builders make slots that differ in where the
 * hero comes from: a role set directly, or a mercenary record that also names an owner.
 */
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Role.h"
#include "tests/support/model/TestModel.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/combat/FormationDate.h"

namespace pelor::test {
namespace {

class FightRequest : public testing::Test, public TestModel {
 protected:
  FightRequest() { enter(); }

  static Ref<FormationDate> own(int roleId) {
    const auto slot = make<FormationDate>();
    slot->setRole(Role::RoleDB(roleId));
    return slot;
  }

  static Ref<FormationDate> hired(int roleId, EntityId owner) {
    const auto slot = make<FormationDate>();
    slot->setGuild(record<GuildMercenaryDB>([&](GuildMercenaryDB& mercenary) {
      mercenary.playerId = owner;
      mercenary.role = Role::RoleDB(roleId);
    }));
    return slot;
  }
};

TEST_F(FightRequest, TheDefenceFlagChoosesTheArenaTeamOnly) {
  using namespace Enums;
  EXPECT_EQ(make<EnterCombatBase>(SceneType_Arena, 0, 3)->configType(),
            CombatConfigType_ArenaAttack);
  EXPECT_EQ(make<EnterCombatBase>(SceneType_Arena, 0, Value(), true)->configType(),
            CombatConfigType_ArenaDefend);
  // For a dungeon the flag must change nothing, so the two requests are compared with each other.
  EXPECT_EQ(make<EnterCombatBase>(SceneType_Dungeon, 101, Value(), true)->configType(),
            make<EnterCombatBase>(SceneType_Dungeon, 101)->configType());
}

TEST_F(FightRequest, WithoutAMercenaryItNamesTheEmptyIdAndNoRole) {
  const auto request = make<EnterCombatBase>(Enums::SceneType_Dungeon, 101);
  EXPECT_EQ(request->playerId().idString(), "0");
  EXPECT_EQ(request->roleId(), 0);

  // The slot is assigned after construction, so the request must look up the mercenary when asked
  // and not keep ids from its start.
  request->formationdate = hired(12, EntityId{99});
  EXPECT_EQ(request->playerId(), EntityId{99});
  EXPECT_EQ(request->roleId(), 12);
}

TEST_F(FightRequest, TheStartResultReachesOnlyACallbackThatIsSet) {
  const auto request = make<EnterCombatBase>(Enums::SceneType_Arena, 0, 3);
  // With no callback set this result is dropped, not kept for later: the list below ends up
  // holding only the 2.
  request->getStartCombatCallback(0);
  std::vector<int> results;
  const auto owner = make<Object>();
  request->setStartCombatCallback({owner, [&](int result) { results.push_back(result); }});
  request->getStartCombatCallback(2);
  // Disposing the owner ends the callback although the request still holds it, so the 0 that
  // follows is not recorded.
  owner->dispose();
  request->getStartCombatCallback(0);
  EXPECT_THAT(results, testing::ElementsAre(2));
}

TEST_F(FightRequest, SlotsAreTheSameHeroOfTheSameOwner) {
  const auto mine = own(12);
  const auto empty = make<FormationDate>();
  EXPECT_TRUE(mine->isSame(own(12)));
  EXPECT_FALSE(mine->isSame(own(13)));
  EXPECT_FALSE(mine->isSame(hired(12, EntityId{99})));
  EXPECT_FALSE(hired(12, EntityId{98})->isSame(hired(12, EntityId{99})));
  EXPECT_TRUE(hired(12, EntityId{99})->isSame(hired(12, EntityId{99})));
  EXPECT_FALSE(mine->isSame(nullptr));
  EXPECT_FALSE(mine->isSame(empty));
  // An empty slot does not even match itself, so isSame cannot be used to find empty slots.
  EXPECT_FALSE(empty->isSame(empty));
}

TEST_F(FightRequest, AnOwnHeroAndOneHiredFromThePlayerAreThePlayers) {
  EXPECT_TRUE(own(12)->playerIsSelf());
  EXPECT_EQ(own(12)->playerId(), playerId);
  // The owner's id decides here, not the way the slot was filled: the same hired role 12 is the
  // player's or not by its owner.
  EXPECT_TRUE(hired(12, playerId)->playerIsSelf());
  EXPECT_FALSE(hired(12, EntityId{99})->playerIsSelf());
}

}  // namespace
}  // namespace pelor::test
