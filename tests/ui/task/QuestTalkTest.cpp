/*
 * Opens the quest talk window for a townsperson's sheet row and checks that the name and both
 * purse amounts are shown.
 */
#include <gmock/gmock.h>

#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/ui/TestUi.h"
#include "ui/task/QuestTalk.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

class QuestTalkWindow : public testing::Test, public TestUi {};

TEST_F(QuestTalkWindow, ShowsTheTownspersonAndThePurseAsItChanges) {
  WindowTable::provide<ui::task::QuestTalk>(WindowIds::WINDOW_QUESTTALK);
  sheets.add(SheetNPCData{.ID = 7, .Type = 1, .Name = "Old Hobb"});
  auto ann = newPlayer();
  ann->Gold = 120;
  ann->Money = 3400;
  enter(ann);
  windows()->open(WindowIds::WINDOW_QUESTTALK, SheetNPCData::findByPK(7));
  settle();
  EXPECT_TRUE(shows("Old Hobb"));
  EXPECT_TRUE(shows("120"));
  EXPECT_TRUE(shows("3400"));

  // Gold goes from 120 to 150 with the window already open, so the text must follow the push
  // without a reopening.
  server.push().GoldUpdated(150, 0);
  settle();
  EXPECT_TRUE(shows("150"));
}

}  // namespace
}  // namespace pelor::test
