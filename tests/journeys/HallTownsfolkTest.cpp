/*
 * Sends the avatar to one figure of the town after another and checks what its arrival brings: a
 * window, a gift of money or a refusal. Each test enters the town afresh, starts a walk by a tap,
 * a helper or the scene manager, then waits on a condition, since nothing opens or pays until the
 * walk is over. Where a window was opened, the test closes it and waits for the hall to be on
 * stage again before it walks on or ends.
 */
#include "engine/controls/button/Button.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/NumberText.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/PromptDB.h"
#include "tests/journeys/HallJourney.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/prompts/PrompMsgLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/task/QuestLayer.h"
#include "ui/task/QuestTalk.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

TEST_F(Hall, TheWayfarerHasAWordForTheAvatarThatReachesHerAndLetsItWalkOn) {
  constexpr int wayfarer = 30;
  enterTheTown();
  // The rest relies on the sheet giving her this type, so a changed sheet stops the test here and
  // not in a later wait.
  ASSERT_EQ(SheetNPCData::findByPK(wayfarer)->Type, 1);
  ASSERT_TRUE(walkToNpc(*this, wayfarer));
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_QUESTTALK); });
  wait(0.5);
  EXPECT_TRUE(shows("Wayfarer Nell"));
  const auto player = Global::dataMgr()->player();
  EXPECT_TRUE(shows(Common::getCurrencyNumber(player->Gold.value())));
  EXPECT_TRUE(shows(Common::getCurrencyNumber(player->Money.value())));
  const auto talk = findAll<ui::task::QuestTalk>(stage.get());
  ASSERT_EQ(talk.size(), 1u);
  EXPECT_TRUE(talk[0]->isOnStage());

  for (const auto& button : findAll<GameImageButton>(stage.get())) {
    if (button->packPart() == "close") tap(Ref<DisplayObject>(button));
  }
  waitUntil([] { return !Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_QUESTTALK); });
  waitUntil([&] { return hall()->isOnStage(); });
  wait(1);
  // Onto the open ground before the fountain, where the figure hides no plate.
  tapGround({640, 282});
  arrive();
  // The avatar is expected about one unit below the tapped point: a tap at 282 gives 283.
  expectNear(avatarAt(), {640, 283});
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_QUESTTALK));
}

TEST_F(Hall, AMerchantOpensHisShopOnceTheAvatarReachesHim) {
  enterTheTown();
  Global::sceneMgr()->MoveToNpc(12);
  // No time has passed since the call, so this shows that ordering the walk does not itself open
  // the shop.
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPS));
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPS); });
}

TEST_F(Hall, ThePumpkinWifeOfTheHarbourHandsOutABasketOnceADay) {
  enterTheTown();
  tapGround({300, 220});
  arrive();
  tapNpc(6);
  // The scene's id alone does not prove that there is an avatar to walk with, so both are awaited.
  waitUntil([&] { return hall()->hallsceneId() == SceneManager::kOtherCity && avatar(); });
  wait(1);
  const auto player = Global::dataMgr()->player();
  // A plain copy, which stays put while the player's record changes: the first basket must bring
  // it to exactly 3000 more.
  const int money = player->Money;
  const auto visitHer = [&] {
    // Starting from the same ground makes the later visits walk up to her too, though the avatar
    // already stands beside her.
    tapGround({700, 250});
    arrive();
    tapNpc(24);
    arrive();
  };

  visitHer();
  waitUntil([&] { return player->Money == money + 3000; });
  tap("OK");
  visitHer();
  waitFor("You have had today's basket. Come back tomorrow!");
  // A full 24 hours reaches the next day at whatever hour the test began.
  sandbox.game->advance(std::chrono::hours(24));
  wait(3);
  // What the day has brought besides, such as the yield of a mine, has come by now.
  const int nextDay = player->Money;
  visitHer();
  waitUntil([&] { return player->Money == nextDay + 3000; });
}

TEST_F(Hall, TheCourierOfTheHarbourHandsOverEachWordThatCameForThePlayerOnce) {
  constexpr int courier = 46;
  enterTheTown();
  for (const std::string guild : {"Ironfoot", "The Lantern Watch"}) {
    auto prompt = make<PromptDB>();
    // Both prompts share this id and differ only in their argument, so the second must not replace
    // the first.
    prompt->StrId = 9103;
    prompt->Args = {guild};
    sandbox.game->visit().push().AddShowPrompt(prompt);
  }
  const auto readTheWord = [&] {
    EXPECT_TRUE(visitNpc(*this, courier));
    waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_PROMPMSG_LAYER); });
    wait(0.5);
    // On the second visit this keeps the check for absent words from passing before the window has
    // drawn.
    waitFor(Lang::Message());
  };

  readTheWord();
  EXPECT_TRUE(shows("Ironfoot reached the keep with the most hit points left and wins the race."));
  EXPECT_TRUE(
      shows("The Lantern Watch reached the keep with the most hit points left and wins "
            "the race."));
  const auto window = findAll<ui::prompts::PrompMsgLayer>(stage.get());
  ASSERT_EQ(window.size(), 1u);
  tap(window[0]->windowClose());
  waitUntil([&] { return hall()->isOnStage(); });
  wait(1);

  readTheWord();
  // Both sentences contain this fragment, so one check covers both guilds.
  EXPECT_FALSE(shows("reached the keep"));
}

TEST_F(Hall, TheScribeShowsHisLedgerOfQuestsThatHoldsNoLineYet) {
  constexpr int scribe = 47;
  enterTheTown();
  ASSERT_TRUE(walkToNpc(*this, scribe));
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_QUEST_LAYER); });
  wait(0.5);
  const auto window = findAll<ui::task::QuestLayer>(stage.get());
  // Stops the test before window[0] could read from an empty list.
  ASSERT_EQ(window.size(), 1u);
  EXPECT_TRUE(window[0]->isOnStage());
  tap(window[0]->windowClose());
  waitUntil([&] { return hall()->isOnStage(); });
}

}  // namespace
}  // namespace pelor::test
