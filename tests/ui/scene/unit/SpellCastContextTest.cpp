/*
 * Checks how a cast's context holds back its damage and shows it in parts at given times, and how
 * contexts are pooled. Damage is queued while needsQueueDamage is set; flushDamage then splits
 * each entry over the time points, and the parts arrive as SPELLDAMAGE events on the unit named as
 * the role. The fixture writes each event down as text, with marks for the last part and for a
 * death, and the stage moves time on in seconds.
 */
#include <string>

#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "tests/support/display/TestStage.h"
#include "ui/scene/unit/SpellCastContext.h"
#include "ui/scene/unit/SpellDamageInfo.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpellCastContextTest : public testing::Test {
 protected:
  SpellCastContextTest() {
    unit->on(GameEvent::SPELLDAMAGE, unit, [this](Event& event) {
      const auto info = event.data().as<Ref<SpellDamageInfo>>();
      shown.push_back(std::to_string(info->damage) + (info->lastDamage ? " last" : "") +
                      (info->deathDamage ? " dead" : ""));
    });
  }
  // The pool is reached through static calls and outlasts a test. Emptying it keeps a context
  // freed here from turning up in the next test's alloc().
  ~SpellCastContextTest() override { SpellCastContext::purge(); }

  Ref<SpellDamageInfo> damage(int amount, int flag = 0) const {
    auto info = make<SpellDamageInfo>();
    info->role = unit;
    info->damage = amount;
    info->dmgFlag = flag;
    return info;
  }

  TestStage stage;
  Ref<UnitData> unit = make<UnitData>();
  std::vector<std::string> shown;
};

TEST_F(SpellCastContextTest, AQueuedDamageIsSplitOverTheTimePoints) {
  const auto context = SpellCastContext::alloc();
  context->needsQueueDamage = true;
  context->queueDamage(damage(-100, 32));
  context->queueDamage(damage(7));
  EXPECT_THAT(shown, IsEmpty());

  // Parts are cut towards zero and the last one takes the rest: -100 gives -33, -33 and -34, and 7
  // gives 2, 2 and 3. Just the last part carries the death, so a unit does not die on an earlier
  // one.
  context->flushDamage({0.2, 0.5, 0.6});
  stage.advance(0.15);
  EXPECT_THAT(shown, IsEmpty());
  stage.advance(0.1);
  EXPECT_THAT(shown, ElementsAre("-33", "2"));
  stage.advance(0.3);
  EXPECT_THAT(shown, ElementsAre("-33", "2", "-33", "2"));
  EXPECT_TRUE(context->needsQueueDamage);
  stage.advance(0.1);
  EXPECT_THAT(shown, ElementsAre("-33", "2", "-33", "2", "-34 last dead", "3 last"));
  // Queueing ends with the last part, not with the call to flushDamage.
  EXPECT_FALSE(context->needsQueueDamage);
}

TEST_F(SpellCastContextTest, WithoutTimePointsTheDamageIsShownWholeAtOnce) {
  const auto context = SpellCastContext::alloc();
  context->needsQueueDamage = true;
  context->queueDamage(damage(-40, 32));
  context->flushDamage();
  EXPECT_THAT(shown, ElementsAre("-40 last dead"));

  // Unqueued, it is shown as it comes.
  context->queueDamage(damage(-5, 32));
  EXPECT_THAT(shown, ElementsAre("-40 last dead", "-5 dead"));
}

TEST_F(SpellCastContextTest, AnOddDamageSplitsTowardsItsLastPart) {
  const auto context = SpellCastContext::alloc();
  context->needsQueueDamage = true;
  context->queueDamage(damage(7));
  context->flushDamage({0, 1});
  stage.advance(1.1);
  EXPECT_THAT(shown, ElementsAre("3", "4 last"));
}

TEST_F(SpellCastContextTest, AContextFreedWhileAPartIsShownSplitsNoMore) {
  const auto context = SpellCastContext::alloc();
  // Frees the context from inside the event of its first part, while the split is still under way.
  // The lambda holds a plain pointer, so the listener on the context does not keep it alive.
  unit->on(GameEvent::SPELLDAMAGE, context, [freed = context.get()](Event& event) {
    if (!event.data().as<Ref<SpellDamageInfo>>()->lastDamage) SpellCastContext::free(freed);
  });
  context->needsQueueDamage = true;
  context->queueDamage(damage(-90));
  context->flushDamage({0, 0.5, 1});
  stage.advance(0.1);
  EXPECT_THAT(shown, ElementsAre("-30"));

  // Taken again for the next cast, it holds that cast's damage until it is flushed.
  EXPECT_EQ(SpellCastContext::alloc(), context);
  context->needsQueueDamage = true;
  context->queueDamage(damage(-40));
  // With the 0.1 seconds before, this passes the old points at 0.5 and 1. Parts left over from the
  // first cast would show here, or flush the new -40 too early.
  stage.advance(1);
  EXPECT_THAT(shown, ElementsAre("-30"));
  EXPECT_TRUE(context->needsQueueDamage);
  SpellCastContext::free(context);
}

TEST_F(SpellCastContextTest, FreedContextsAreReusedUntilThePoolIsPurged) {
  const auto context = SpellCastContext::alloc();
  context->needsQueueDamage = true;
  context->serial = 4;
  context->caster = unit;
  context->queueDamage(damage(-90));
  context->flushDamage({0.1, 0.2});

  SpellCastContext::free(context);
  EXPECT_EQ(context->serial, 0);
  EXPECT_FALSE(context->caster);
  EXPECT_FALSE(context->needsQueueDamage);
  EXPECT_THAT(context->damageQueue, IsEmpty());
  stage.advance(1);
  EXPECT_THAT(shown, IsEmpty());  // its pending parts went with it

  EXPECT_EQ(SpellCastContext::alloc(), context);
  SpellCastContext::free(context);
  SpellCastContext::purge();
  // The test still holds the old context, so a new one cannot have the same address by chance.
  EXPECT_NE(SpellCastContext::alloc(), context);
}

}  // namespace
}  // namespace pelor::test
