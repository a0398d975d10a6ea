#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/records/ZMGGuildInfo.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guild/zmg/ZMGNode.h"
#include "ui/guild/zmg/ZMGNodeDate.h"

namespace pelor::test {
namespace {

using ui::guild::ZMGNode;
using ui::guild::ZMGNodeDate;

class RaceMarker : public testing::Test, public TestUi {
 protected:
  RaceMarker() {
    sheets.add<SheetZMGNodeData>({{.ID = 1, .NextId = 0, .Time = 0, .PosX = 100, .PosY = 200}});
    enter(newPlayer());
  }

  /// How wide the hit point bar of a guild with these points stands on its marker.
  double barShown(int hp, int maxHp) {
    const auto guild = make<ZMGGuildInfo>();
    guild->Name = "Wolves";
    guild->NodeId = 1;
    guild->Hp = hp;
    guild->MaxHp = maxHp;
    const auto marker = make<ZMGNodeDate>();
    marker->updateGuildeDB(guild);
    const auto node = stage->add<ZMGNode>({});
    node->setMarker(marker);
    settle();
    if (!node->hp()) return -1;
    return node->hp()->corners()[1].x - node->hp()->corners()[0].x;
  }
};

TEST_F(RaceMarker, AGuildStillRacingKeepsASliverOfItsBarAndOnlyAFallenOneStandsEmpty) {
  struct Case {
    int hp;
    int maxHp;
    double shown;
  };
  // A guild that reached the keep with 907 of 52420 points would show under one unit of green.
  for (const Case& c :
       {Case{907, 52420, ZMGNode::LeastLivingFill}, Case{1, 1, ZMGNode::BarWidth},
        Case{50, 100, ZMGNode::BarWidth / 2}, Case{2, 200, ZMGNode::LeastLivingFill},
        Case{0, 52420, 0}, Case{-5, 100, 0}}) {
    EXPECT_DOUBLE_EQ(barShown(c.hp, c.maxHp), c.shown) << c.hp << " of " << c.maxHp;
  }
}

}  // namespace
}  // namespace pelor::test
