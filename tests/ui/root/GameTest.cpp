#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/storage/provider/IResStorageProvider.h"
#include "engine/base/Error.h"
#include "game/data/GameEvent.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/TestUi.h"
#include "tools/protocol/Requests.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/HallScrollUI.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/root/Game.h"
#include "ui/root/SceneLayer.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using Ids = WindowIds;
using ui::Game;
using ui::hall::HallScene;
using ui::hall::HallUI;

class Window : public GameWindows {
 public:
  Window() : GameWindows(400, 200) {}

 private:
  void initialize() override { add<GameLabel>("a window"); }
};

class BrokenWindow : public GameWindows {
 private:
  void initialize() override { throw Error("a broken window"); }
};

class WindowWithABadArgument : public GameWindows {
 public:
  void setData(Value) override { throw Error("a bad argument"); }
};

/// Art that is kept back until it is let through, as it comes in pieces over a few frames.
class HeldArt : public IResStorageProvider {
 public:
  explicit HeldArt(Ref<IResStorageProvider> inner) : inner_(std::move(inner)) {}

  void release() {
    held_ = false;
    for (auto& [path, callback, type] : std::exchange(waiting_, {})) {
      inner_->asyncGetResData(path, std::move(callback), type);
    }
  }

  std::optional<std::string> convertPath(const std::string& name, RawResType type) override {
    return inner_->convertPath(name, type);
  }
  void asyncGetResData(const std::string& path, DataCallback callback, RawResType type) override {
    if (held_) {
      waiting_.emplace_back(path, std::move(callback), type);
    } else {
      inner_->asyncGetResData(path, std::move(callback), type);
    }
  }
  void registerAutoReloadTexture(const Ref<IAutoReloadTexture>& texture) override {
    inner_->registerAutoReloadTexture(texture);
  }
  bool supportsIndex() const override { return inner_->supportsIndex(); }
  bool resExists(const std::string& name) const override { return inner_->resExists(name); }

 private:
  Ref<IResStorageProvider> inner_;
  bool held_ = true;
  std::vector<std::tuple<std::string, DataCallback, RawResType>> waiting_;
};

/// A director that can stage a fight without the combat of the simulator.
class Director : public SceneManager {
 public:
  void startFight() {
    sceneType_ = 1;
    combatScene_ = make<CommonScene>(1);
    dispatch(GameEvent::INIT_ENTER_SCENE);
  }
  /// The fight's scene goes; what it leaves for opens next.
  void leaveFight() { combatScene_ = nullptr; }
};

/// The root on a stage of design size, with a real hall and its overlay.
class GameTest : public testing::Test, public TestUi {
 protected:
  GameTest() {
    // The root shows the windows, in place of the fixture's frame.
    windows()->off(frame.get());
    for (const int id : {Ids::WINDOW_TASK, Ids::WINDOW_BAGLAYER}) {
      WindowTable::provide<Window>(id);
    }
    sheets.add<SheetSceneData>({{.ID = 2000, .SceneType = 9, .EnterPosX = 640, .EnterPosY = 262},
                                {.ID = 2001, .SceneType = 9, .EnterPosX = 330, .EnterPosY = 236}});
    sheets.add(
        SheetNPCData{.ID = 7, .Shape = 2007, .Type = 1, .SceneId = 2000, .PosX = 700, .PosY = 260});
    sheets.add(SheetRoleLevelData{.Level = 10, .NeedExp = 100, .MaxPower = 60});
    sheets.add(std::vector<SheetOpenActionData>{});
    Global::sceneMgr.set(make<Director>());
    SceneManager::hallSceneFactory = [] { return Ref<CommonScene>(make<HallScene>()); };
    CommonScene::hallUIFactory = [](double w, double h) -> Ref<CommonSceneUI> {
      return make<HallUI>(w, h);
    };
  }
  ~GameTest() override {
    WindowTable::setFactory(Ids::WINDOW_DAY_ACTIVITY, nullptr);
    SceneManager::hallSceneFactory = nullptr;
    CommonScene::hallUIFactory = nullptr;
  }

  void start(int guideStep = 5, bool playedOpening = true) {
    auto record = newPlayer();
    record->NewbieGuideStep = guideStep;
    record->PlayerState = playedOpening ? Player::PlayerState_OpeningDramaCombat : 0;
    enter(record);
    game = screen->add<Game>();
    advance(0.5);
  }

  Ref<Director> director() const { return refCast<Director>(Global::sceneMgr()); }
  Ref<HallScene> hall() const { return refCast<HallScene>(director()->combatScene()); }
  Ref<HallUI> overlay() const { return refCast<HallUI>(hall()->hallUI()); }
  bool showsHall() const {
    return hall() && game->scenePane()->numChildren() == 1 &&
           game->scenePane()->childAt(0) == Ref<DisplayObject>(hall());
  }

  Ref<Game> game;
};

TEST_F(GameTest, EntersTheMainCityAndLetsTheGuideGoOn) {
  start(3);
  EXPECT_TRUE(showsHall());
  EXPECT_EQ(player()->NewbieGuideStep, 5);
  EXPECT_EQ(director()->hallSceneId(), SceneManager::kMainCity);
  EXPECT_TRUE(overlay()->topStrip());
}

/// The town's art on its way.
class TownOnItsWayTest : public GameTest {
 protected:
  TownOnItsWayTest() { Res::init(art); }

  Ref<HeldArt> art = make<HeldArt>(Res::getStorageProvider());
};

// The town comes in pieces after it is made: shown at once, an entry's first frames were black
// with the header's figures, then the ground without its people and buttons. It is shown once all
// has come, and, where some art never comes, after a while.
TEST_F(TownOnItsWayTest, IsShownOnceItCanBeDrawnWhole) {
  start();
  ASSERT_TRUE(showsHall());
  EXPECT_FALSE(hall()->visible());
  EXPECT_FALSE(hall()->bgLayer());
  art->release();
  for (int frame = 0; frame < 60 && !hall()->isDrawnWhole(); ++frame) {
    EXPECT_FALSE(hall()->visible());
    advance(0.02);
  }
  ASSERT_TRUE(hall()->isDrawnWhole());
  advance(0.05);
  EXPECT_TRUE(hall()->visible());
}

TEST_F(TownOnItsWayTest, IsShownAfterAWhileWhereItsArtNeverComes) {
  start();
  advance(2.4);
  EXPECT_FALSE(hall()->visible());
  advance(0.2);
  EXPECT_TRUE(hall()->visible());
}

TEST_F(GameTest, AGuideFurtherOnStaysWhereItIs) {
  start(7);
  EXPECT_EQ(player()->NewbieGuideStep, 7);
}

TEST_F(GameTest, ANewPlayerAsksForTheOpeningFightAndARefusalLeadsToTheHall) {
  start(3, false);
  EXPECT_FALSE(showsHall());
  server.take<request::RequestLocalOpeningDramaCombat>().reply(1);
  advance(0.5);
  EXPECT_TRUE(showsHall());
  EXPECT_EQ(player()->NewbieGuideStep, 3);
}

TEST_F(GameTest, AWindowStopsTheHallAndItsClosingStartsIt) {
  start();
  windows()->open(Ids::WINDOW_TASK);
  windows()->open(Ids::WINDOW_BAGLAYER);
  advance(0.5);
  EXPECT_EQ(game->windowsPane()->window()->parent(), Ref<Sprite>(game->windowsPane()));
  EXPECT_TRUE(windows()->windowIsOpen(Ids::WINDOW_BAGLAYER));
  EXPECT_TRUE(hall()->isFrozen());
  EXPECT_FALSE(overlay()->topStrip()->visible());

  windows()->closeWindow();
  advance(0.5);
  EXPECT_FALSE(game->windowsPane()->window());
  EXPECT_FALSE(hall()->isFrozen());
  EXPECT_EQ(overlay()->topStrip()->y(), 0);
  EXPECT_TRUE(overlay()->topStrip()->visible());
}

TEST_F(GameTest, AFightTakesOverAndAWindowAfterItCountsAsOpen) {
  start();
  // A city switch keeps the overlay as it is.
  director()->handle_SceneInfoCity(SceneManager::kOtherCity);
  EXPECT_EQ(findAll<ui::hall::HallScrollUI>(overlay()).size(), 1u);
  windows()->showMsg("a toast");
  windows()->toopTip(make<Sprite>());
  windows()->popUp(make<Sprite>());
  director()->startFight();
  EXPECT_EQ(game->scenePane()->numChildren(), 0);
  ASSERT_TRUE(game->sceneLayer());
  EXPECT_EQ(game->sceneLayer()->numChildren(), 1);
  EXPECT_FALSE(Global::noteSp()->visible());
  EXPECT_EQ(Global::propUpSp()->numChildren(), 0);
  EXPECT_FALSE(game->hasStillImage());
  // The window manager still knows the toast and the tooltip that went, and shows new ones.
  windows()->showMsg("another toast");
  windows()->toopTip(make<Sprite>());
  EXPECT_EQ(PopUpManager::popUps().size(), 2u);

  // The fight leads back to the window that started it.
  windows()->open(Ids::WINDOW_TASK);
  EXPECT_FALSE(game->sceneLayer());
  // The notices wait for the town: the window covers it.
  EXPECT_FALSE(Global::noteSp()->visible());
  EXPECT_TRUE(windows()->windowIsOpen(Ids::WINDOW_TASK));

  // Without a hall behind the window, the city that the fight was left from is built.
  windows()->closeWindow();
  advance(0.5);
  EXPECT_TRUE(showsHall());
  EXPECT_EQ(hall()->hallsceneId(), SceneManager::kOtherCity);
}

TEST_F(GameTest, TheWorldsNoticesScrollOverTheTownAloneAndWaitWhileItIsCovered) {
  start();
  windows()->worldNotic("Ann has found a dragon's egg in the Marches!");
  advance(1);
  const auto line = findAll<GameLabel>(Global::noteSp()).at(0);
  const auto movesOn = [&] {
    const double before = line->x();
    advance(1);
    return line->x() < before;
  };
  EXPECT_TRUE(Global::noteSp()->visible());
  EXPECT_TRUE(movesOn());
  // A toast stands clear of the notice, in the middle of the screen.
  windows()->showMsg("a toast");
  EXPECT_TRUE(Global::noteSp()->visible());

  // Over a window's words or a dialog's, the notice would cover them: it waits where it stands.
  const struct {
    const char* cover;
    std::function<void()> open;
    std::function<void()> close;
  } covers[] = {
      {"a window", [&] { windows()->open(Ids::WINDOW_TASK); }, [&] { windows()->closeWindow(); }},
      {"a dialog", [&] { windows()->confirmMsg("Sure?", {}); }, [&] { PopUpManager::removeAll(); }},
  };
  for (const auto& [cover, open, close] : covers) {
    SCOPED_TRACE(cover);
    open();
    advance(0.5);
    EXPECT_FALSE(Global::noteSp()->visible());
    EXPECT_FALSE(movesOn());
    close();
    advance(0.5);
    EXPECT_TRUE(Global::noteSp()->visible());
    EXPECT_TRUE(movesOn());
  }
}

TEST_F(GameTest, AWindowAfterAFightStandsOverTheHallUnlessTheNextFightIsOnItsWay) {
  start();
  director()->startFight();
  director()->leaveFight();
  // Under the cover of the next fight, as between the guild relay's fights or on fighting again,
  // the window that the fight left for has no hall built behind it.
  CombatLoading::add();
  windows()->open(Ids::WINDOW_TASK);
  EXPECT_EQ(game->scenePane()->numChildren(), 0);
  EXPECT_FALSE(director()->combatScene());
  CombatLoading::remove();

  // Once the fights are over, a window that lets the scene show stands over the hall, stopped.
  director()->startFight();
  director()->leaveFight();
  windows()->open(Ids::WINDOW_BAGLAYER);
  EXPECT_TRUE(showsHall());
  EXPECT_TRUE(hall()->isFrozen());
  windows()->closeWindow();
  advance(0.5);
  EXPECT_TRUE(showsHall());
  EXPECT_FALSE(hall()->isFrozen());
}

TEST_F(GameTest, ALeaveForGoodUnderAFightsCoverStandsItsWindowOverTheHall) {
  // As when the guild relay is cancelled under the cover between two of its fights.
  start();
  director()->startFight();
  CombatLoading::add();
  director()->RequestLeaveScene(Ids::WINDOW_BAGLAYER);
  EXPECT_FALSE(SceneManager::hasCover());
  EXPECT_TRUE(showsHall());
  EXPECT_TRUE(hall()->isFrozen());
}

TEST_F(GameTest, AStillPictureStandsInWhilePopUpsAreUp) {
  start();
  windows()->open(Ids::WINDOW_TASK);
  // Toasts, text boxes and tooltips take no picture.
  windows()->showMsg("a toast");
  windows()->textMsg("a text box");
  windows()->toopTip(make<Sprite>());
  EXPECT_FALSE(game->hasStillImage());
  EXPECT_TRUE(game->scenePane()->visible());
  // The panes are drawn live until the overlay has faded in, then the still stands in.
  const auto kept = [] {
    const auto popUp = make<Sprite>();
    WayOut::keep(*popUp, KeptBy::Notice);
    return popUp;
  };
  const auto first = kept();
  windows()->popUp(first);
  EXPECT_FALSE(game->hasStillImage());
  EXPECT_TRUE(game->scenePane()->visible());
  advance(0.25);
  EXPECT_TRUE(game->hasStillImage());
  EXPECT_FALSE(game->scenePane()->visible());
  EXPECT_FALSE(game->windowsPane()->visible());
  windows()->popUp(kept());
  advance(0.25);
  EXPECT_TRUE(game->hasStillImage());
  windows()->removePopUp(first, true);
  EXPECT_FALSE(game->hasStillImage());
  EXPECT_TRUE(game->scenePane()->visible());
  EXPECT_TRUE(game->windowsPane()->visible());
}

}  // namespace
}  // namespace pelor::test

namespace pelor::test {
namespace {

// A purchase made in the VIP window over the town brings its gold while the window stays up: the
// still behind it is taken again, or the header there would read the old gold until it closes.
TEST_F(GameTest, AFigureOfTheHeaderThatChangesUnderAPopUpHasTheStillTakenAgain) {
  start();
  const auto popUp = make<Sprite>();
  WayOut::keep(*popUp, KeptBy::Notice);
  windows()->popUp(popUp);
  advance(0.25);
  const auto before = game->stillImage();
  ASSERT_TRUE(before);
  // The old still stands until the new one replaces it, through a burst of pushes too: the panes
  // are not shown live in between.
  server.push().GoldUpdated(180, 0);
  server.push().VipExpUpdated(1200);
  for (int frame = 0; frame < 3; ++frame) {
    advance(0.02);
    EXPECT_EQ(game->stillImage(), before);
    EXPECT_FALSE(game->scenePane()->visible());
    EXPECT_FALSE(game->windowsPane()->visible());
  }
  advance(0.25);
  EXPECT_TRUE(game->hasStillImage());
  EXPECT_NE(game->stillImage(), before);
  EXPECT_FALSE(game->scenePane()->visible());

  // Pushes that keep coming a twentieth of a second apart put the new still off no longer than
  // one alone: it is taken while they still come.
  const auto streamed = game->stillImage();
  for (int push = 1; push <= 6; ++push) {
    server.push().MoneyUpdated(1000 * push, 0);
    advance(0.05);
  }
  EXPECT_NE(game->stillImage(), streamed);

  // Without a pop-up no still is taken for it.
  windows()->removePopUp(popUp, true);
  server.push().GoldUpdated(360, 0);
  advance(0.25);
  EXPECT_FALSE(game->hasStillImage());
  EXPECT_TRUE(game->scenePane()->visible());
}

TEST_F(GameTest, WhatIsLeftForAWindowThatCannotOpenComesBackAsTheHall) {
  start();
  const auto backInTheHall = [&](const std::string& what) {
    advance(0.5);
    EXPECT_FALSE(game->windowsPane()->window()) << what;
    EXPECT_FALSE(game->sceneLayer()) << what;
    EXPECT_TRUE(showsHall()) << what;
    EXPECT_FALSE(hall()->isFrozen()) << what;
  };
  // No window, one that throws as it builds itself, and one that throws at its argument.
  const struct {
    WindowRow::Factory factory;
    const char* fault;
  } cases[] = {{nullptr, nullptr},
               {[] { return Ref<GameWindows>(make<BrokenWindow>()); }, "a broken window"},
               {[] { return Ref<GameWindows>(make<WindowWithABadArgument>()); }, "a bad argument"}};
  for (const auto& c : cases) {
    const std::string what = c.fault ? c.fault : "no window";
    WindowTable::setFactory(Ids::WINDOW_DAY_ACTIVITY, c.factory);
    const auto leave = [&](auto&& action) {
      if (!c.fault) return action();
      ExpectedFaults faults(c.fault);
      action();
    };

    windows()->open(Ids::WINDOW_TASK);
    advance(0.5);
    leave([&] { windows()->leaveFor(Ids::WINDOW_DAY_ACTIVITY, 1); });
    backInTheHall(what + ", from a window");

    director()->startFight();
    ASSERT_TRUE(game->sceneLayer());
    leave([&] { windows()->leaveFor(Ids::WINDOW_DAY_ACTIVITY, 1); });
    backInTheHall(what + ", from a fight");
  }
  // The director's own way out of a fight.
  WindowTable::setFactory(Ids::WINDOW_DAY_ACTIVITY, nullptr);
  director()->startFight();
  director()->RequestLeaveScene(Ids::WINDOW_DAY_ACTIVITY);
  backInTheHall("no window, as the director leaves a fight");
}

TEST_F(GameTest, AWindowOpenedWithoutAWindowForItChangesNothing) {
  start();
  windows()->open(Ids::WINDOW_TASK);
  EXPECT_FALSE(windows()->open(Ids::WINDOW_DAY_ACTIVITY));
  advance(0.5);
  EXPECT_TRUE(windows()->windowIsOpen(Ids::WINDOW_TASK));
  EXPECT_TRUE(game->windowsPane()->window());
}

}  // namespace
}  // namespace pelor::test
