#include <cmath>
#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/controls/button/Button.h"
#include "engine/render/Geometry.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/PromptDB.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/ActivityResIconLable.h"
#include "ui/hall/overlay/UIHeader.h"
#include "ui/player/PersonalMessagePane.h"
#include "ui/prompts/PrompMsgLayer.h"
#include "ui/scene/base/CommonSceneUI.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/task/QuestLayer.h"
#include "ui/task/QuestTalk.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/chat/SceneChatLayer.h"
#include "ui/toolkit/icons/PlayerHeadIcon.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/tooltips/PowerToolTip.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

/// The player walks about the town of the sample world, by tapping its ground and its NPCs.
class Hall : public testing::Test, public Journey {
 protected:
  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }
  Ref<UnitData> avatar() const { return hall() ? hall()->playerRole() : nullptr; }
  Point avatarAt() const { return avatar()->moveMgr()->position(); }
  bool isWalking() const {
    return avatar()->moveMgr()->moveDirection() != MoveManager::MOVEDIRECTION_STOP;
  }

  void enterTheTown() {
    enterAsVeteran();
    waitUntil([&] { return avatar() && hall()->isOnStage(); });
    wait(1);
  }

  /// Taps a point of the unit layer, which must show the ground and nothing over it.
  void tapGround(Point at) {
    const Point global = hall()->unitLayer()->localToGlobal(at);
    const auto hit = stage->hitTest(global);
    ASSERT_TRUE(hit && hall()->bgLayer()->contains(hit)) << at.x << "," << at.y;
    stage.tap(global);
  }

  /// Taps an NPC's figure, a little above its feet.
  void tapNpc(int id) {
    const auto npc = SheetNPCData::findByPK(id);
    tapGround({static_cast<double>(npc->PosX), npc->PosY - 40.0});
  }

  /// Lets the avatar walk until it stands still.
  void arrive() {
    waitUntil([&] { return !isWalking(); });
    wait(0.1);
  }

  void expectNear(Point at, Point expected) {
    EXPECT_NEAR(at.x, expected.x, 1) << "y " << at.y;
    EXPECT_NEAR(at.y, expected.y, 1) << "x " << at.x;
  }
};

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

// The camera slides sideways as the avatar walks the square, so a plate that reaches up into the
// row of the Bind button passes under it sooner or later; standing by the figures at the back of
// the square (the recruiter, the map and the scout beside it), where the view rises highest, none
// does, but the plate over the player's figure, risen over the player's name while the camera
// stands still, which stays clear of the button and comes back down as the player walks on.
TEST_F(Hall, NoPlateOfTheTownsFiguresPassesUnderTheBindButton) {
  enterTheTown();
  Ref<ui::hall::ActivityButton> bind;
  for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
    if (button->actionId() == WindowIds::WINDOW_BOUND_ACCOUNT) bind = button;
  }
  ASSERT_TRUE(bind);
  for (const int npc : {48, 13, 9}) {
    ASSERT_TRUE(walkToNpc(*this, npc));
    arrive();
    wait(1);
    for (int i = 0; i < 3 && WindowManager::isOen; ++i) {
      Global::windowMgr()->closeWindow();
      wait(0.5);
    }
    waitUntil([&] { return hall()->isOnStage(); });
    wait(1);
    const double bottom = bind->globalBounds().bottom();
    const double player = hall()->findUnit(hall()->playerRole())->globalBounds().center().x;
    for (const auto& figure : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
      if (!figure->textName()) continue;
      const Rect plate = figure->textName()->globalBounds();
      if (plate.x <= player && player <= plate.right()) {
        EXPECT_TRUE(plate.intersection(bind->globalBounds()).isEmpty()) << npc;
        continue;
      }
      EXPECT_GE(plate.y, bottom) << figure->npcData()->Name << " by " << npc;
    }
  }
}

// Host Odo stands at the right edge of the first view of the town, where a tap on the ground
// beside the edge walks to him and opens his window: his plate, which ran off the screen and was
// left out, slides onto it, so that the player reads whom a tap there reaches.
TEST_F(Hall, AFigureAtTheEdgeOfTheScreenIsNamedThere) {
  enterTheTown();
  wait(1);
  Ref<ui::hall::NPCSceneUnit> host;
  for (const auto& figure : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
    if (figure->npcData()->ID == 40) host = figure;
  }
  ASSERT_TRUE(host && host->textName());
  const double edge = stage->width();
  ASSERT_LT(std::abs(host->globalBounds().center().x - edge), 40) << "he stands at the edge";
  const Rect plate = host->textName()->globalBounds();
  EXPECT_GT(host->textName()->alpha(), 0) << "his plate is shown";
  EXPECT_LE(plate.right(), edge);
  EXPECT_GT(plate.right(), edge - 20) << "at the edge, beside him";
}

// The player's own figure takes no taps: the rider who has walked to Host Odo stands over him, and
// a tap on the rider opens his window again, as any tap in his box does. A tap by the screen's edge
// within his box while he stands wholly off the screen opens nothing; one on him in sight does.
TEST_F(Hall, ATapFallsToTheFigureThatThePlayerSeesThere) {
  enterTheTown();
  const auto odo = SheetNPCData::findByPK(40);
  Ref<ui::hall::NPCSceneUnit> host;
  for (const auto& figure : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
    if (figure->npcData()->ID == odo->ID) host = figure;
  }
  ASSERT_TRUE(host && host->roleMC());
  const auto closeWindows = [&] {
    for (int i = 0; i < 3 && WindowManager::isOen; ++i) {
      Global::windowMgr()->closeWindow();
      wait(0.5);
    }
    waitUntil([&] { return hall()->isOnStage(); });
    wait(0.5);
  };

  ASSERT_TRUE(walkToNpc(*this, odo->ID));
  waitUntil([] { return WindowManager::isOen; });
  closeWindows();
  const auto rider = hall()->findUnit(avatar());
  ASSERT_TRUE(rider);
  const Rect riding = rider->boundsIn(*hall()->unitLayer());
  const Point onRider{riding.center().x, riding.y + riding.height * 0.6};
  ASSERT_TRUE(host->boundsIn(*hall()->unitLayer()).contains(onRider)) << "it stands over him";
  tapGround(onRider);
  // The tap on the rider opens the townsperson it stands over.
  waitUntil([] { return WindowManager::isOen; });
  closeWindows();

  // Back by the elder, then a little right of her, so that he stands just off the right edge.
  ASSERT_TRUE(walkToNpc(*this, 7));
  waitUntil([] { return WindowManager::isOen; });
  closeWindows();
  tapGround({odo->PosX - 450.0, 290});
  arrive();
  wait(2);
  const double edge = stage->width();
  ASSERT_GT(host->roleMC()->globalBounds().x, edge) << "he stands off the screen";
  const Point byTheEdge = hall()->unitLayer()->globalToLocal({edge - 3, 0});
  // Below the merchant's box.
  const Point beside{byTheEdge.x, odo->PosY - 10.0};
  ASSERT_LT(odo->PosX - beside.x, 70) << "within his box";
  tapGround(beside);
  wait(1);
  arrive();
  EXPECT_FALSE(WindowManager::isOen) << "a tap beside him, off the screen";

  // In sight and clear of the rider, a tap on him opens his window.
  tapGround({odo->PosX - 100.0, 290});
  arrive();
  wait(1);
  tapGround({odo->PosX + 20.0, odo->PosY - 10.0});
  waitUntil([] { return WindowManager::isOen; });
}

// A plate slides onto the screen only while it still stands over its figure: where the figure
// stands off the screen, a plate slid on would read as the name of the townsperson beside it, as
// the steward's did over the crier's.
TEST_F(Hall, EveryPlateShownStandsOverItsFigure) {
  const auto check = [&](const std::string& where) {
    for (const auto& figure : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
      const auto& plate = figure->textName();
      if (!plate || !plate->visible() || plate->alpha() <= 0) continue;
      const Rect bounds = plate->globalBounds();
      // A plate at the edge keeps a few units clear of it.
      const double at = figure->localToGlobal({0, 0}).x;
      EXPECT_TRUE(at >= bounds.x - 5 && at <= bounds.right() + 5)
          << figure->npcData()->Name << " at " << at << ", plate " << bounds.x << " to "
          << bounds.right() << " " << where;
    }
  };
  enterTheTown();
  wait(1);
  check("at the entry");
  // By the fountain the steward stands just off the screen's right edge, beside the crier.
  tapGround({400, 262});
  arrive();
  wait(1);
  check("by the fountain");
  for (const int npc : {12, 48, 9}) {
    ASSERT_TRUE(walkToNpc(*this, npc));
    arrive();
    wait(1);
    for (int i = 0; i < 3 && WindowManager::isOen; ++i) {
      Global::windowMgr()->closeWindow();
      wait(0.5);
    }
    waitUntil([&] { return hall()->isOnStage(); });
    wait(1);
    check("by " + SheetNPCData::findByPK(npc)->Name);
  }
}

// The town's names, titles and plates never lie over a button of the overlay nor against one
// another, and are shown whole or not at all, whatever the walkers and the camera do: one that
// would is left out until it comes clear.
TEST_F(Hall, TheTownsNamesAndPlatesStayOffTheButtonsAndOffOneAnother) {
  // The walkers stroll by chance; one draw of it, the same at every run.
  Common::seedRandom(7);
  enterTheTown();
  const auto isShown = [](const Ref<DisplayObject>& object) {
    for (const DisplayObject* at = object.get(); at; at = at->parent().get()) {
      if (!at->visible() || at->alpha() <= 0) return false;
    }
    return true;
  };
  // All that the overlay draws but its chat lines: its buttons, and the counts, dots, header and
  // amounts.
  std::vector<Rect> buttons;
  const std::function<void(const Ref<DisplayObject>&)> add = [&](const Ref<DisplayObject>& part) {
    if (!part->visible() || part->alpha() <= 0 || refCast<SceneChatLayer>(part)) return;
    if (const auto sprite = refCast<Sprite>(part); sprite && sprite->numChildren()) {
      for (const auto& child : sprite->children()) add(child);
    } else if (const Rect at = part->globalBounds(); !at.isEmpty()) {
      buttons.push_back(at);
    }
  };
  add(hall()->hallUI());
  ASSERT_GT(buttons.size(), 10U);
  const auto meets = [](const Rect& a, const Rect& b) { return !a.intersection(b).isEmpty(); };
  // Two names side by side keep a little room between them.
  const auto near = [](const Rect& a, const Rect& b) {
    return !Rect::fromEdges(a.x - 5, a.y - 1, a.right() + 5, a.bottom() + 1)
                .intersection(b)
                .isEmpty();
  };
  const Rect screen{0, 0, stage->width(), stage->height()};
  int shown = 0;
  int titlesShown = 0;
  for (const Point target : {Point{300, 450}, Point{1500, 420}, Point{900, 480}}) {
    hall()->playerMovePoint(target, target);
    for (int moment = 0; moment < 6; ++moment) {
      wait(0.7);
      std::vector<Ref<DisplayObject>> labels(hall()->textLayer()->children());
      for (const auto& figure : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
        if (figure->textName() && figure->textName()->visible())
          labels.push_back(figure->textName());
      }
      for (const auto& avatar : findAll<HallSceneUnit>(hall()->unitLayer())) {
        if (!avatar->designationImg()) continue;
        labels.push_back(avatar->designationImg());
        if (isShown(avatar->designationImg())) ++titlesShown;
      }
      std::vector<Rect> kept;
      for (const auto& label : labels) {
        if (!isShown(label)) continue;
        const Rect at = label->globalBounds();
        if (at.isEmpty()) continue;
        EXPECT_TRUE(at.x >= screen.x && at.y >= screen.y && at.right() <= screen.right() &&
                    at.bottom() <= screen.bottom())
            << at.x << "," << at.y;
        for (const Rect& button : buttons) EXPECT_FALSE(meets(at, button)) << at.x << "," << at.y;
        for (const Rect& other : kept) EXPECT_FALSE(near(at, other)) << at.x << "," << at.y;
        kept.push_back(at);
      }
      shown += static_cast<int>(kept.size());
    }
  }
  EXPECT_GT(shown, 18 * 4) << "most names and plates are shown";
  EXPECT_GT(titlesShown, 9) << "the veteran's title is shown most of the time";
}

// The player who stands before the Map of the Realm reads its plate: the title over the player's
// name gives way to it, as the names do, and does not stay over it.
TEST_F(Hall, ThePlayersTitleGivesWayToThePlateOfTheFigureBeforeWhichItStands) {
  enterTheTown();
  ASSERT_TRUE(walkToNpc(*this, 13));
  arrive();
  wait(1);
  for (int i = 0; i < 3 && WindowManager::isOen; ++i) {
    Global::windowMgr()->closeWindow();
    wait(0.5);
  }
  waitUntil([&] { return hall()->isOnStage(); });
  // A step toward the viewer: the name passes below the plate, and the title comes over it.
  const auto row = SheetNPCData::findByPK(13);
  const Point before{static_cast<double>(row->PosX), row->PosY + 45.0};
  hall()->playerMovePoint(before, avatarAt());
  arrive();
  wait(1);
  Ref<ui::hall::NPCSceneUnit> map;
  for (const auto& figure : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
    if (figure->npcData()->ID == 13) map = figure;
  }
  ASSERT_TRUE(map && map->textName());
  const auto avatar = refCast<HallSceneUnit>(hall()->findUnit(hall()->playerRole()));
  ASSERT_TRUE(avatar && avatar->designationImg()) << "the veteran bears a title";
  const auto title = avatar->designationImg();
  const Rect plate = map->textName()->globalBounds();
  EXPECT_GT(map->textName()->alpha(), 0) << "the map's plate is shown";
  if (title->alpha() > 0) {
    EXPECT_TRUE(plate.intersection(title->globalBounds()).isEmpty());
  }
}

// The player who has walked to a figure reads its plate and the own name: the name stands no
// higher than its figure puts it, the plate clear of it, and once the player walks on the name
// stands where its figure puts it again.
TEST_F(Hall, ThePlayersNameStandsUnderThePlateOfTheFigureThatThePlayerHasWalkedTo) {
  enterTheTown();
  const auto isShown = [](const Ref<DisplayObject>& object) {
    for (const DisplayObject* at = object.get(); at; at = at->parent().get()) {
      if (!at->visible() || at->alpha() <= 0) return false;
    }
    return true;
  };
  const auto avatar = refCast<HallSceneUnit>(hall()->findUnit(hall()->playerRole()));
  ASSERT_TRUE(avatar && avatar->unitTitle());
  const auto name = avatar->unitTitle();
  const auto plateOf = [&](int id) -> Ref<DisplayObject> {
    for (const auto& figure : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
      if (figure->npcData()->ID == id) return figure->textName();
    }
    return nullptr;
  };
  // Steward Pell and Merchant Tobin, beside the crier and each other.
  for (const int id : {7, 48, 13, 28, 12}) {
    ASSERT_TRUE(walkToNpc(*this, id));
    arrive();
    for (int i = 0; i < 3 && WindowManager::isOen; ++i) {
      Global::windowMgr()->closeWindow();
      wait(0.5);
    }
    waitUntil([&] { return hall()->isOnStage(); });
    wait(0.5);
    const auto plate = plateOf(id);
    ASSERT_TRUE(plate) << id;
    EXPECT_TRUE(isShown(plate)) << "the plate of " << id;
    EXPECT_TRUE(isShown(name)) << "the name before " << id;
    EXPECT_TRUE(plate->globalBounds().intersection(name->globalBounds()).isEmpty()) << id;
    EXPECT_GE(name->y(), avatar->y()) << "the name never climbs before " << id;
    // The title over the name gives way to a plate that it meets, as the names do.
    ASSERT_TRUE(avatar->designationImg());
    if (isShown(avatar->designationImg())) {
      const Rect title = avatar->designationImg()->globalBounds();
      EXPECT_LT(title.bottom(), name->globalBounds().y) << id;
      EXPECT_TRUE(title.intersection(plate->globalBounds()).isEmpty()) << id;
    }
  }
  // Walked on, away from every figure, the name stands where its figure puts it again.
  hall()->playerMovePoint({1250, 420}, avatarAt());
  arrive();
  wait(0.5);
  EXPECT_TRUE(isShown(name));
  EXPECT_DOUBLE_EQ(name->y(), avatar->y());
}

// A name left out comes back only once it has been clear for a moment, so that one that moves
// along a title, another name or the screen's edge, or through a gap between two, does not blink.
TEST_F(Hall, ANameLeftOutStaysOutForAMomentAsTheWalkersAndTheCameraMove) {
  Common::seedRandom(7);
  enterTheTown();
  const auto isShown = [](const Ref<DisplayObject>& object) {
    for (const DisplayObject* at = object.get(); at; at = at->parent().get()) {
      if (!at->visible() || at->alpha() <= 0) return false;
    }
    return true;
  };
  constexpr double step = 0.008;
  double now = 0;
  std::map<const DisplayObject*, double> leftOutAt;
  int returns = 0;
  for (const Point target : {Point{300, 450}, Point{1500, 420}, Point{900, 480}}) {
    hall()->playerMovePoint(target, target);
    for (int moment = 0; moment < 800; ++moment) {
      wait(step);
      now += step;
      std::vector<Ref<DisplayObject>> labels(hall()->textLayer()->children());
      for (const auto& figure : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
        if (figure->textName()) labels.push_back(figure->textName());
      }
      for (const auto& label : labels) {
        if (!label->parent() || !isShown(label->parent())) continue;
        const bool shown = label->visible() && label->alpha() > 0;
        const auto out = leftOutAt.find(label.get());
        if (!shown && out == leftOutAt.end()) {
          leftOutAt[label.get()] = now;
        } else if (shown && out != leftOutAt.end()) {
          EXPECT_GE(now - out->second, 0.09)
              << label->globalBounds().x << "," << label->globalBounds().y << " at " << now;
          leftOutAt.erase(out);
          ++returns;
        }
      }
    }
  }
  EXPECT_GT(returns, 20) << "names come and go as the walkers stroll";
}

TEST_F(Hall, TheWayfarerHasAWordForTheAvatarThatReachesHerAndLetsItWalkOn) {
  constexpr int wayfarer = 30;
  enterTheTown();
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
  tapGround({700, 280});
  arrive();
  expectNear(avatarAt(), {700, 281});
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_QUESTTALK));
}

TEST_F(Hall, AMerchantOpensHisShopOnceTheAvatarReachesHim) {
  enterTheTown();
  Global::sceneMgr()->MoveToNpc(12);
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPS));
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPS); });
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

TEST_F(Hall, ThePumpkinWifeOfTheHarbourHandsOutABasketOnceADay) {
  enterTheTown();
  tapGround({300, 220});
  arrive();
  tapNpc(6);
  waitUntil([&] { return hall()->hallsceneId() == SceneManager::kOtherCity && avatar(); });
  wait(1);
  const auto player = Global::dataMgr()->player();
  const int money = player->Money;
  const auto visitHer = [&] {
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
  sandbox.game->advance(std::chrono::hours(24));
  wait(3);
  // What the day has brought besides, such as the yield of a mine, has come by now.
  const int nextDay = player->Money;
  visitHer();
  waitUntil([&] { return player->Money == nextDay + 3000; });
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

TEST_F(Hall, TheCourierOfTheHarbourHandsOverEachWordThatCameForThePlayerOnce) {
  constexpr int courier = 46;
  enterTheTown();
  for (const std::string guild : {"Ironfoot", "The Lantern Watch"}) {
    auto prompt = make<PromptDB>();
    prompt->StrId = 9103;
    prompt->Args = {guild};
    sandbox.game->visit().push().AddShowPrompt(prompt);
  }
  const auto readTheWord = [&] {
    EXPECT_TRUE(visitNpc(*this, courier));
    waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_PROMPMSG_LAYER); });
    wait(0.5);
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
  EXPECT_FALSE(shows("reached the keep"));
}

TEST_F(Hall, TheScribeShowsHisLedgerOfQuestsThatHoldsNoLineYet) {
  constexpr int scribe = 47;
  enterTheTown();
  ASSERT_TRUE(walkToNpc(*this, scribe));
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_QUEST_LAYER); });
  wait(0.5);
  const auto window = findAll<ui::task::QuestLayer>(stage.get());
  ASSERT_EQ(window.size(), 1u);
  EXPECT_TRUE(window[0]->isOnStage());
  tap(window[0]->windowClose());
  waitUntil([&] { return hall()->isOnStage(); });
}

}  // namespace
}  // namespace pelor::test
