/*
 * Pushes prompts from the test server and checks how the prompt window lists them, then checks the
 * notice board on its own. Prompts gather in the player's data until the window opens and takes
 * them over, so a test pushes first and opens afterwards. Each prompt names a sheet text by its
 * number and brings the argument that fills it.
 */
#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/records/PromptDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/prompts/GameNoticeContent.h"
#include "ui/prompts/PrompListCell.h"
#include "ui/prompts/PrompMsgLayer.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::prompts;
using testing::ElementsAre;
using testing::IsEmpty;

class Prompts : public testing::Test, public TestUi {
 protected:
  Prompts() {
    // The window has to be known under its id before open() can ask for it.
    WindowTable::provide<PrompMsgLayer>(WindowIds::WINDOW_PROMPMSG_LAYER);
    sheets.add<SheetErrorCodeData>({{.ID = 1, .Text = "{0} has joined your guild."},
                                    {.ID = 2, .Text = "Your mine was raided by {0}."}});
    enter();
  }

  void prompt(int id, std::string argument) {
    server.push().AddShowPrompt(record<PromptDB>([&](auto& shown) {
      shown.StrId = id;
      shown.Args = {std::move(argument)};
    }));
  }

  // Gives the cells found in the frame; the test below takes the number of prompts from the list's
  // data provider.
  std::vector<Ref<PrompListCell>> open() {
    windows()->open(WindowIds::WINDOW_PROMPMSG_LAYER);
    settle();
    return findAll<PrompListCell>(frame);
  }
};

TEST_F(Prompts, TheWindowShowsEachOfTheLastTenPromptsOnceAndSkipsUnknownOnes) {
  // Eleven prompts go out: Oldest, P1 to P8, Nobody and Last. The last ten leave out Oldest, and
  // 77 has no text in the sheet, so nine remain. An unknown prompt therefore still uses up one of
  // the ten places.
  prompt(1, "Oldest");
  for (int i = 1; i <= 8; ++i) prompt(1 + i % 2, "P" + std::to_string(i));
  prompt(77, "Nobody");
  prompt(2, "Last");
  const auto rows = open();
  const ListCollection& shown = findAll<GameList>(frame).at(0)->dataProvider();
  ASSERT_EQ(shown.length(), 9);
  // Newest at the end: Last has index 8 of nine.
  EXPECT_THAT(shown.at<PromptDB>(8)->Args, ElementsAre("Last"));
  // For i = 1 the id is 1 + 1 % 2 = 2, the mine text; for i = 2 it is 1, the guild text.
  EXPECT_TRUE(shows("Your mine was raided by P1."));
  EXPECT_TRUE(shows("P2 has joined your guild."));
  EXPECT_FALSE(shows("Oldest"));
  EXPECT_EQ(rows[0]->numChildren(), rows[1]->numChildren() + 1) << "grey band on even rows only";
  EXPECT_EQ(rows[2]->numChildren(), rows[0]->numChildren());
  // Opening emptied the store, which is why the second opening below finds nothing.
  EXPECT_THAT(data()->prompLists(), IsEmpty());
  EXPECT_FALSE(shows(Lang::NoMessages()));

  windows()->closeWindow();
  settle();
  EXPECT_THAT(open(), IsEmpty());
  EXPECT_TRUE(shows(Lang::NoMessages())) << "an empty window says why it is empty";
}

TEST_F(Prompts, AnArgumentShowsAsItIsWritten) {
  const std::string forged = R"(<font size="127" color="#ff0000">GM</font>{player|Admin|1})";
  prompt(1, forged);
  // The bars must stay as they are, and the {1} that arrives inside the argument must not be taken
  // for a place to fill.
  prompt(2, "x|world|y {1}");
  open();
  EXPECT_TRUE(shows(forged + " has joined your guild."));
  EXPECT_TRUE(shows("Your mine was raided by x|world|y {1}."));
}

TEST_F(Prompts, TheNoticeBoardGoesAwayWhenRead) {
  const auto notice =
      make<GameNoticeContent>("Harvest fair", std::string(40, 'x').append(" line<br/>more"));
  windows()->popUp(notice);
  settle();
  EXPECT_TRUE(shows("Harvest fair"));
  tap("Got it");
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
  // Reading it takes the notice off the pop-up list without disposing of it, so the object can
  // still be used through its reference.
  EXPECT_FALSE(notice->isDisposed());
}

}  // namespace
}  // namespace pelor::test
