/*
 * Checks that a unit's cooldown manager keeps one record for each pair of group and id, updates it
 * in place and announces additions and removals on the unit. Starts and durations are in
 * milliseconds on the clock of Common::now(), while the environment that drives this clock is
 * advanced in seconds.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/common/Clock.h"
#include "tests/support/data/TestEnvironment.h"
#include "tests/support/model/EventLog.h"
#include "ui/scene/unit/CoolDown.h"
#include "ui/scene/unit/CoolDownManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CoolDownManagerTest : public testing::Test {
 protected:
  Ref<CoolDownManager> cooldowns() const { return unit->cdMgr(); }

  TestEnvironment environment;
  Ref<UnitData> unit = make<UnitData>();
  EventLog log{unit, {GameEvent::CD_ADDED, GameEvent::CD_REMOVED}};
};

TEST_F(CoolDownManagerTest, ACooldownIsUpdatedInPlace) {
  const double now = Common::now();
  // This one ended 2000 ms ago (5000 since its start, 3000 long). It is announced and recorded all
  // the same, but does not count as running.
  cooldowns()->addCooldown(CoolDown::CD_GROUP_SPELL, 301, now - 5000, 3000);
  const auto record = log.lastData().as<Ref<CoolDown>>();
  EXPECT_FALSE(cooldowns()->isCoolingdown(CoolDown::CD_GROUP_SPELL, 301));

  cooldowns()->addCooldown(CoolDown::CD_GROUP_SPELL, 301, now, 2000);
  EXPECT_EQ(log.lastData().as<Ref<CoolDown>>(), record);
  EXPECT_EQ(record->start, now);
  EXPECT_EQ(record->duration, 2000);
  EXPECT_EQ(record->expireTime, now + 2000);
  EXPECT_TRUE(cooldowns()->isCoolingdown(CoolDown::CD_GROUP_SPELL, 301));
  // The group is part of the key: the same id in another group is not cooling down.
  EXPECT_FALSE(cooldowns()->isCoolingdown(CoolDown::CD_GROUP_SPELL_GLOBAL, 301));

  // Two seconds are the full 2000 ms. A cooldown is over at its expiry time itself, not just after
  // it.
  environment.advance(2);
  EXPECT_FALSE(cooldowns()->isCoolingdown(CoolDown::CD_GROUP_SPELL, 301));
  EXPECT_THAT(log.take(), ElementsAre("cdAdded", "cdAdded"));
}

TEST_F(CoolDownManagerTest, ClearingRemovesOnlyWhatIsThere) {
  cooldowns()->addCooldown(CoolDown::CD_GROUP_SPELL_GLOBAL, 1, Common::now(), 1000);
  const auto record = log.lastData().as<Ref<CoolDown>>();
  log.take();
  // Each call matches the stored record in just one half of its key, so neither may remove or
  // announce anything.
  cooldowns()->clearCooldown(CoolDown::CD_GROUP_SPELL, 1);
  cooldowns()->clearCooldown(CoolDown::CD_GROUP_SPELL_GLOBAL, 2);
  EXPECT_THAT(log.take(), IsEmpty());

  cooldowns()->clearCooldown(CoolDown::CD_GROUP_SPELL_GLOBAL, 1);
  EXPECT_THAT(log.take(), ElementsAre("cdRemoved"));
  EXPECT_EQ(log.lastData().as<Ref<CoolDown>>(), record);
  EXPECT_FALSE(cooldowns()->isCoolingdown(CoolDown::CD_GROUP_SPELL_GLOBAL, 1));
  EXPECT_FALSE(cooldowns()->cooldown(CoolDown::CD_GROUP_SPELL_GLOBAL, 1));
}

TEST_F(CoolDownManagerTest, ACooldownWithoutAStartNeverRuns) {
  const auto record = make<CoolDown>(CoolDown::CD_GROUP_SPELL, 4);
  EXPECT_TRUE(std::isnan(record->start));
  EXPECT_TRUE(std::isnan(record->expireTime));
  // Any comparison with NaN is false, so a record without a start reads as not running and needs
  // no check of its own.
  EXPECT_FALSE(Common::now() < record->expireTime);
}

}  // namespace
}  // namespace pelor::test
