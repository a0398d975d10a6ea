/*
 * Checks how a unit's buff manager keeps its buffs by id, announces changes on the unit and
 * derives the figure's scale from the buffs' sheet rows. The fixture fills the sheet first, since
 * buff() looks the row up when it makes a record, and the log then notes the four buff events in
 * the order they fire.
 */
#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/records/BuffDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/model/EventLog.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuffManagerTest : public testing::Test {
 protected:
  BuffManagerTest() {
    sheets.add<SheetBuffData>({{.ID = 1, .Scale = 0, .effShow = 4, .effShowArg = "10"},
                               {.ID = 2, .Scale = 100, .effShow = 4, .effShowArg = "25"},
                               {.ID = 3, .Scale = 150},
                               {.ID = 4, .Scale = 80, .effShow = 4, .effShowArg = "big"},
                               {.ID = 5, .Scale = 100, .effShow = 2}});
  }

  static Ref<BuffDB> buff(int id, int times = 1) {
    auto made = make<BuffDB>();
    made->Id = id;
    made->Times = times;
    made->Model = SheetBuffData::findByPK(id);
    return made;
  }

  Ref<BuffManager> buffs() const { return unit->buffMgr(); }

  TestSheets sheets;
  Ref<UnitData> unit = make<UnitData>();
  EventLog log{unit,
               {GameEvent::BUFF_ADDED, GameEvent::BUFF_REMOVED, GameEvent::BUFF_UPDATED,
                GameEvent::BUFF_TIMES_UPDATED}};
};

TEST_F(BuffManagerTest, KeepsOneBuffForEachId) {
  const auto first = buff(1);
  const auto second = buff(1, 2);
  buffs()->addBuff(first);
  buffs()->addBuff(second);
  EXPECT_EQ(log.lastData().as<Ref<BuffDB>>(), second);
  // An update for an id not yet carried stores the buff too, so there are two now, but it is
  // announced as an update and not as an addition.
  buffs()->updateBuff(buff(3));
  EXPECT_EQ(buffs()->buffAll().size(), 2U);
  EXPECT_EQ(buffs()->buffAll().at(1), second);

  buffs()->updateBuffTimes(1, 4);
  EXPECT_EQ(second->Times, 4);
  // No buff has id 9, so nothing changes and no event is added to the log.
  buffs()->updateBuffTimes(9, 4);
  EXPECT_THAT(log.take(), ElementsAre("buffAdded", "buffAdded", "buffUpdated", "buffTimesUpdated"));
}

TEST_F(BuffManagerTest, ARemovalIsAnnouncedEvenForABuffThatIsNotThere) {
  buffs()->addBuff(buff(1));
  buffs()->addBuff(buff(3));
  log.take();
  buffs()->removeBuff(9);
  EXPECT_THAT(log.take(), ElementsAre("buffRemoved 9"));

  // Each removal sees the buffs that are still left.
  std::vector<std::size_t> left;
  // The buff is taken out before its event goes out: the listener counts 1 left after the first
  // removal and 0 after the second.
  unit->on(GameEvent::BUFF_REMOVED, unit, [&] { left.push_back(buffs()->buffAll().size()); });
  buffs()->removeBuffAll();
  EXPECT_THAT(log.take(), ElementsAre("buffRemoved 1", "buffRemoved 3"));
  EXPECT_THAT(left, ElementsAre(1, 0));
  EXPECT_THAT(buffs()->buffAll(), IsEmpty());
}

TEST_F(BuffManagerTest, BuffsEnlargeTheFigure) {
  const struct {
    std::vector<std::pair<int, int>> buffs;  // id and stacks
    double scale;
  } cases[] = {
      {{}, 1},
      {{{5, 1}}, 1},
      {{{1, 3}, {2, 1}}, 1.55},
      {{{3, 1}}, 1.5},
      {{{3, 1}, {1, 2}}, 1.7},
      {{{4, 5}}, 0.8},  // a shrinking scale, and stacks of a text that is no number
  };
  for (const auto& [carried, scale] : cases) {
    const auto model = make<UnitData>();
    for (const auto& [id, times] : carried) model->buffMgr()->addBuff(buff(id, times));
    EXPECT_DOUBLE_EQ(model->buffMgr()->getScale(), scale) << carried.size() << " buffs";
  }
}

TEST_F(BuffManagerTest, ABuffWithoutItsRowCountsForNothing) {
  // The sheet has no row 99. The buff is still stored, but it adds no scale and no effect.
  auto unknown = buff(99, 3);
  buffs()->addBuff(unknown);
  EXPECT_EQ(buffs()->getScale(), 1);
  EXPECT_FALSE(buffs()->hasEffShow(6));
  // A null buff is ignored, so the unknown one remains the only entry.
  buffs()->addBuff(nullptr);
  EXPECT_EQ(buffs()->buffAll().size(), 1U);
}

}  // namespace
}  // namespace pelor::test
