#include <cmath>
#include <functional>
#include <map>

#include "assets/res/fle/MovieClip.h"
#include "engine/controls/button/Button.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/records/Player.h"
#include "tests/journeys/HallJourney.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/scene/base/CommonSceneUI.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/toolkit/chat/SceneChatLayer.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

// The camera slides sideways as the avatar walks the square, so a plate that reaches up into the
// row of the Bind button passes under it sooner or later; standing by the figures at the back of
// the square (the recruiter, the map and the scout beside it), where the view rises highest, none
// does, but a plate risen over the player's name while the camera stands still, which stays clear
// of the button and comes back down as the player walks on.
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
  for (const Point target : {Point{300, 450}, Point{1500, 420}, Point{900, 480}, Point{300, 450}}) {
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
  EXPECT_GT(returns, 20) << "names come and go as the walkers stroll: " << returns;
}

}  // namespace
}  // namespace pelor::test

namespace pelor::test {
namespace {

/// The veteran rides through the gate from the market into the harbour, at the screen's shape.
class HallGate : public Hall {
 protected:
  explicit HallGate(int height) : Hall(height) {}
  void arriveThroughTheHarbourGate();
};
class HallGateAtSixteenToNine : public HallGate {
 protected:
  HallGateAtSixteenToNine() : HallGate(450) {}
};
class HallGateAtFourToThree : public HallGate {
 protected:
  HallGateAtFourToThree() : HallGate(600) {}
};

/// From the first frame on which the name is drawn in the harbour, it stands clear of the plates
/// of Hourglass Keeper Wen and Courier Tamsin, which stand beside the arrival and are read, and the
/// name is read over the rider.
void HallGate::arriveThroughTheHarbourGate() {
  enterTheTown();
  const auto own = refCast<HallSceneUnit>(hall()->findUnit(avatar()));
  ASSERT_TRUE(own && own->mountRoleMC()) << "the veteran rides";
  tapGround({300, 220});
  arrive();
  tapNpc(6);
  waitUntil([&] { return hall()->hallsceneId() == SceneManager::kOtherCity && avatar(); });
  const auto rider = refCast<HallSceneUnit>(hall()->findUnit(avatar()));
  ASSERT_TRUE(rider && rider->unitTitle());
  const auto& name = rider->unitTitle();
  int drawn = 0;
  for (int frame = 0; frame < 90; ++frame) {
    wait(1.0 / 30);
    const Rect nameAt = name->globalBounds();
    if (nameAt.isEmpty()) continue;
    ++drawn;
    EXPECT_EQ(name->alpha(), 1) << "frame " << frame;
    for (const auto& figure : findAll<ui::hall::NPCSceneUnit>(hall()->unitLayer())) {
      const int id = figure->npcData()->ID;
      if (id != 25 && id != 46) continue;
      const auto& plate = figure->textName();
      ASSERT_TRUE(plate) << id;
      EXPECT_EQ(plate->alpha(), 1) << id << " at frame " << frame;
      EXPECT_TRUE(plate->globalBounds().intersection(nameAt).isEmpty())
          << id << " at frame " << frame;
    }
  }
  EXPECT_GT(drawn, 60);
}

TEST_F(HallGateAtSixteenToNine, RidingInTheNameStandsClearOfThePlatesBesideTheArrival) {
  arriveThroughTheHarbourGate();
}

TEST_F(HallGateAtFourToThree, RidingInTheNameStandsClearOfThePlatesBesideTheArrival) {
  arriveThroughTheHarbourGate();
}

}  // namespace
}  // namespace pelor::test
