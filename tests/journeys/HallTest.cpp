#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/controls/button/Button.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/journeys/HallJourney.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/ActivityResIconLable.h"
#include "ui/hall/overlay/HallScrollUI.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/hall/overlay/MenuSwitch.h"
#include "ui/hall/overlay/UIHeader.h"
#include "ui/player/PersonalMessagePane.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/PlayerHeadIcon.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/tooltips/PowerToolTip.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

TEST_F(Hall, TheAvatarWalksRoundTheWallToTheElderWhoHandsOutTheTasks) {
  enterTheTown();
  // Up into the corner of the square under the rampart, which the wall cuts off from the elder.
  tapGround({300, 220});
  arrive();
  tapGround({260, 145});
  arrive();
  expectNear(avatarAt(), {260, 146});

  tapNpc(7);
  // Round the corner of the wall first, then on to the elder.
  const auto npc = SheetNPCData::findByPK(7);
  EXPECT_EQ(avatar()->moveMgr()->destination(), (Point{380, 210}));
  EXPECT_THAT(hall()->movePosList(),
              ElementsAre(Point{static_cast<double>(npc->PosX), npc->PosY + 15.0}));
  arrive();
  expectNear(avatarAt(), {static_cast<double>(npc->PosX), npc->PosY + 15.0});
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TASK); });
}

// The quest button walks the avatar to the elder, who hands out the tasks on its arrival. A window
// opened on the way ends the walk: closing it must not bring up the tasks unasked.
TEST_F(Hall, AWindowOpenedOnTheWayToTheElderEndsTheQuestButtonsWalk) {
  enterTheTown();
  // Past the crier, then between the steward and the host, below the merchant.
  for (const Point at : {Point{700, 280}, Point{1000, 290}}) {
    tapGround(at);
    arrive();
  }
  tapPicture("hall/combat");
  wait(0.5);
  ASSERT_TRUE(isWalking());
  for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
    if (button->actionId() == WindowIds::WINDOW_DAY_ACTIVITY) tap(button->button());
  }
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_DAY_ACTIVITY); });
  wait(0.5);
  const auto windows = findAll<GameWindows>(stage.get());
  ASSERT_FALSE(windows.empty());
  tap(Ref<DisplayObject>(windows.front()->windowClose()));
  wait(8);
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TASK));
  EXPECT_FALSE(isWalking());
}

// From below Gem Cutter Ilsa the quest button's walk to the elder takes the veteran's mount some
// 2.5 s, a newcomer on foot more than twice that: the tasks open as the avatar arrives, waiting for
// no request and no picture.
TEST_F(Hall, TheQuestButtonOpensTheTasksAsTheWalkToTheElderEnds) {
  enterTheTown();
  for (const Point at : {Point{700, 280}, Point{1000, 290}, Point{1240, 250}}) {
    tapGround(at);
    arrive();
  }
  tapPicture("hall/combat");
  double walked = 0;
  for (; walked < 20 && (walked < 0.5 || isWalking()); walked += 0.1) wait(0.1);
  double opened = walked;
  for (; opened < walked + 5 && !Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TASK);
       opened += 0.1) {
    wait(0.1);
  }
  EXPECT_GT(walked, 1.5);
  EXPECT_LE(opened - walked, 0.3) << "walked " << walked << " s";
  EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TASK));
}

// In Lanternport the quest button's walk goes down the road to the harbour gate and, through it,
// on from Brightwater's gate to the elder, who hands out the tasks.
TEST_F(Hall, FromLanternportTheQuestButtonLeadsThroughTheGateToTheElder) {
  enterTheTown();
  ASSERT_TRUE(walkToNpc(*this, 6));
  waitUntil([&] { return hall()->hallsceneId() == 2001 && avatar() && hall()->isOnStage(); });
  wait(1);
  tapPicture("hall/combat");
  waitUntil([&] { return hall()->hallsceneId() == 2000; });
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TASK); });
  const auto elder = SheetNPCData::findByPK(7);
  expectNear(avatarAt(), {static_cast<double>(elder->PosX), elder->PosY + 15.0});
}

// The menu stays open under the window that one of its buttons opens, and slides back in with the
// town's buttons as it closes. A tap on another of its buttons as they come back lands where that
// button will stand: it walks nobody off to the spot under it, which closed the menu, and the next
// one opens it.
TEST_F(Hall, ATapOnTheMenuAsItSlidesInWalksNowhere) {
  enterTheTown();
  tapPicture("hall/menu2");
  wait(0.5);
  const auto menuButton = [&](int windowId) {
    for (const auto& button : findAll<ui::hall::MenuImageButton>(stage.get())) {
      if (button->windId() == windowId) return button;
    }
    return Ref<ui::hall::MenuImageButton>();
  };
  ASSERT_TRUE(menuButton(WindowIds::WINDOW_LIFE));
  const Point lifeStones = menuButton(WindowIds::WINDOW_LIFE)->globalBounds().center();
  tap(Ref<DisplayObject>(menuButton(WindowIds::WINDOW_ACHIEVEMENT_LAYER)));
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_ACHIEVEMENT_LAYER); });
  wait(0.5);
  const Point standing = avatarAt();
  stage->validate();
  stage.tap(findAll<GameWindows>(stage.get()).at(0)->windowClose()->globalBounds().center());
  // Halfway in.
  const auto overlay = findAll<ui::hall::HallUI>(stage.get()).at(0);
  stage->advanceTime(ui::hall::HallUI::slideSeconds / 2);
  ASSERT_GT(overlay->bottomStrip()->y(), 0);
  stage.tap(lifeStones);
  wait(1);
  EXPECT_FALSE(isWalking());
  expectNear(avatarAt(), standing);
  ASSERT_TRUE(menuButton(WindowIds::WINDOW_LIFE)) << "the menu closed, as on a walk";
  ASSERT_FALSE(overlay->holdingTaps());
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_LIFE));
  stage.tap(lifeStones);
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_LIFE); });
  tap(Ref<DisplayObject>(findAll<GameWindows>(stage.get()).at(0)->windowClose()));
  wait(1);

  // So does a tap there as the menu opens, its buttons still rising to their places.
  const auto menu = findAll<ui::hall::MenuLayer>(stage.get()).at(0);
  tap(Ref<DisplayObject>(menu->menuSwitch()));
  wait(1);
  ASSERT_FALSE(menu->isOpen());
  stage->validate();
  stage.tap(menu->menuSwitch()->globalBounds().center());
  stage->advanceTime(0.1);
  ASSERT_FALSE(menuButton(WindowIds::WINDOW_LIFE)->globalBounds().contains(lifeStones));
  stage.tap(lifeStones);
  wait(1);
  EXPECT_FALSE(isWalking());
  expectNear(avatarAt(), standing);
  EXPECT_TRUE(menu->isOpen()) << "closed, as on a walk";
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_LIFE));
}

// The VIP level stands beside the face in the header and takes no tap: wherever on the face the
// player taps, the profile opens, with its settings.
TEST_F(Hall, EveryPartOfTheFaceInTheHeaderOpensTheProfile) {
  enterTheTown();
  const auto header = findAll<ui::hall::UIHeader>(stage.get()).at(0);
  stage->validate();
  const auto face =
      findAll<PlayerHeadIcon>(Ref<DisplayObject>(header->head())).at(0)->globalBounds();
  for (const auto& [across, down] :
       {std::pair{0.2, 0.2}, {0.8, 0.2}, {0.5, 0.5}, {0.2, 0.8}, {0.8, 0.8}}) {
    stage.tap(Point{face.x + across * face.width, face.y + down * face.height});
    wait(0.5);
    EXPECT_TRUE(shows("Show other players")) << across << ", " << down;
    // The card's close button, at its top right.
    const auto cards = findAll<ui::player::PersonalMessagePane>(stage.get());
    ASSERT_EQ(cards.size(), 1u);
    const auto buttons = findAll<GameImageButton>(cards.front());
    tap(*std::ranges::max_element(buttons, {}, [](const auto& button) { return button->x(); }));
    wait(0.5);
  }
}

TEST_F(Hall, ThePortalsLeadToTheHarbourAndBackUnderTheMainPortal) {
  enterTheTown();
  tapGround({300, 220});
  arrive();
  tapNpc(6);
  waitUntil([&] { return hall()->hallsceneId() == SceneManager::kOtherCity && avatar(); });
  const auto harbour = hall();
  const auto entry = SheetSceneData::findByPK(SceneManager::kOtherCity);
  expectNear(avatarAt(), {static_cast<double>(entry->EnterPosX), entry->EnterPosY + 0.0});
  wait(1);

  tapNpc(16);
  waitUntil([&] { return hall()->hallsceneId() == SceneManager::kMainCity && avatar(); });
  // The same scene, with the figures of the main city once more.
  EXPECT_EQ(hall(), harbour);
  const auto portal = SheetNPCData::findByPK(6);
  expectNear(avatarAt(), {static_cast<double>(portal->PosX), portal->PosY + 30.0});
  EXPECT_EQ(Global::sceneMgr()->unitList().at(100010), avatar());
  wait(2);
  EXPECT_TRUE(hall()->findUnit(avatar()));
  EXPECT_GT(hall()->unitLayer()->numChildren(), 10);
}

TEST_F(Hall, AReconnectionWhileWalkingBringsBackTheTownWithANewAvatar) {
  enterTheTown();
  tapGround({300, 220});
  wait(0.5);
  ASSERT_TRUE(isWalking());
  const Weak<ui::hall::HallScene> before = hall();

  sandbox.game->dropConnections();
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  waitUntil([&] { return avatar() && hall()->isOnStage(); });
  EXPECT_NE(hall(), before.lock());
  wait(1);
  // It walks on from where it stands.
  tapGround({500, 280});
  arrive();
  expectNear(avatarAt(), {500, 281});
}

// The column of event buttons at the town's left keeps its order through reconnections, with the
// black market opened during the visit: each button stands where it stood, whichever of the
// game's pushes and the notice's reply comes first. Here the notice comes after the first town
// was built, as over a slow link, and its News takes the place that it has in the towns after.
TEST_F(Hall, TheColumnOfEventButtonsKeepsItsOrderThroughReconnections) {
  const auto column = [&] {
    const auto found = findAll<ui::hall::HallScrollUI>(stage.get());
    return found.empty() ? std::vector<int>() : found.front()->btns();
  };
  const auto hasNews = [&] { return std::ranges::count(column(), WindowIds::WIDNOW_NOTICE) == 1; };
  sandbox.web.holdsNotice = true;
  runtime.neverWaitFor("A=UpdateNotice");
  enterTheTown();
  ASSERT_FALSE(hasNews());
  sandbox.web.holdsNotice = false;
  runtime.resumeWaiting();
  waitUntil(hasNews);
  sandbox.game->act("market.open", {"7300", "101"});
  waitUntil([&] { return std::ranges::count(column(), WindowIds::WINDOW_MARKET_LAYER) == 1; });
  const std::vector<int> order = column();
  EXPECT_THAT(order,
              ElementsAre(WindowIds::WINDOW_VIP_LAYER, WindowIds::WINDOW_LOGINREWARD_LAYER,
                          WindowIds::WINDOW_MARKET_LAYER, WindowIds::WIDNOW_NOTICE,
                          WindowIds::WINDOW_WONDERFUL, WindowIds::WINDOW_SEVENLOGINREWARD_LAYER));
  for (int reconnection = 1; reconnection <= 2; ++reconnection) {
    SCOPED_TRACE(reconnection);
    const Weak<ui::hall::HallScene> before = hall();
    sandbox.game->dropConnections();
    waitFor(Lang::ReconnectOnLoss());
    tap("OK");
    waitForGame();
    waitUntil([&] { return avatar() && hall() != before.lock() && hall()->isOnStage(); });
    wait(2);
    EXPECT_EQ(column(), order);
  }
}

TEST_F(Hall, TheStaminaOfTheTopStripTellsWhenItComesBackUntilATapBesideIt) {
  enterTheTown();
  Ref<ui::hall::ActivityResIconLable> stamina;
  for (const auto& label : findAll<ui::hall::ActivityResIconLable>(stage.get())) {
    if (label->resType() == Enums::eResourceType_Power) stamina = label;
  }
  ASSERT_TRUE(stamina);
  const auto player = Global::dataMgr()->player();
  ASSERT_LT(player->Power, player->maxPower());
  tap(Ref<DisplayObject>(stamina));
  waitUntil([&] { return !findAll<PowerToolTip>(stage.get()).empty(); });
  EXPECT_TRUE(
      shows(Lang::Power_Buy_Count() + std::to_string(player->BoughtPowerTime.value()) + "/" +
            std::to_string(
                SheetVipLevelData::findByPK(Global::dataMgr()->playerVipLevel())->BuyPowerTime)));
  waitFor(Lang::Next_Recover_Time());
  EXPECT_FALSE(shows(Lang::Power_Full()));

  // A tap on the darkened town closes the card, and walks nowhere.
  stage.tap({40, 300});
  waitUntil([&] { return findAll<PowerToolTip>(stage.get()).empty(); });
  EXPECT_FALSE(isWalking());
}

}  // namespace
}  // namespace pelor::test
