#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/DataManager.h"
#include "game/records/GoldShopDB.h"
#include "tests/support/journey/Journey.h"
#include "tests/tour/HallTour.h"
#include "tests/tour/Tour.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

/// The veteran of the sample world in the town, against the sandbox: the buttons of the town's
/// overlay are the veteran's, two columns of them at the screen's left edge.
class HallTourOfTheVeteran : public testing::TestWithParam<int>, public Journey {
 protected:
  HallTourOfTheVeteran() : Journey(GetParam()) {}

  static Ref<ui::hall::HallScene> hall() {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }

  void picture(std::string_view name) { saveTourPicture(stage, name); }
};

// Left of Brightwater's harbour gate, where the player comes back from the harbour and under the
// veteran's two columns of buttons, the name and the title were both left out: along its line the
// name found no clear place within its own length. It is read there, clear of the buttons and on
// the screen, moved down over the figure where it must, the title giving way.
TEST_P(HallTourOfTheVeteran, TheVeteransOwnNameUnderTheTwoColumnsLeftOfTheHarbourGate) {
  enterAsVeteran();
  waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
  wait(1);
  const auto scene = hall();
  const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  ASSERT_TRUE(figure && figure->unitTitle() && figure->designationImg()) << "riding, titled";
  std::vector<Rect> buttons;
  for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
    if (button->globalBounds().x < 200) buttons.push_back(button->globalBounds());
  }
  ASSERT_GE(buttons.size(), 4U) << "two columns";
  const Rect screen{0, 0, 800, static_cast<double>(GetParam())};
  for (const Point at :
       {Point{170, 226}, Point{100, 226}, Point{60, 226}, Point{40, 228}, Point{30, 270}}) {
    SCOPED_TRACE(fmt::format("at {} {}", at.x, at.y));
    scene->playerRole()->moveMgr()->Teleport(at);
    wait(0.5);
    const auto& name = figure->unitTitle();
    EXPECT_EQ(name->alpha(), 1) << "the name is read";
    const Rect shown = name->globalBounds();
    EXPECT_TRUE(shown.x >= screen.x && shown.right() <= screen.right() && shown.y >= screen.y &&
                shown.bottom() <= screen.bottom())
        << "on the screen";
    const Point feet = figure->localToGlobal({0, 0});
    EXPECT_LE(shown.bottom(), feet.y) << "over its figure";
    EXPECT_LE(std::abs(shown.center().x - feet.x), shown.width) << "by its figure";
    for (const Rect& button : buttons) EXPECT_TRUE(button.intersection(shown).isEmpty());
    if (figure->designationImg()->alpha() > 0) {
      for (const Rect& button : buttons) {
        EXPECT_TRUE(button.intersection(figure->designationImg()->globalBounds()).isEmpty());
      }
    }
    picture(fmt::format("hall-veteran-left-of-the-harbour-gate-{}", at.x));
  }
}

// Where a tap on Wayfarer Nell leaves the veteran, riding and titled, by her mark, the name that
// kept off it moved along its line as far as its own length, onto Elder Maren beside her, whose
// plate then gave way: the name stays by its own figure, and Maren's plate is read.
TEST_P(HallTourOfTheVeteran, TheVeteransOwnNameStaysByItsFigureAtWayfarerNell) {
  enterAsVeteran();
  waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
  wait(1);
  const auto scene = hall();
  const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  ASSERT_TRUE(figure && figure->unitTitle() && figure->designationImg()) << "riding, titled";
  for (const Point at : {Point{400, 262}, Point{420, 262}, Point{440, 262}, Point{440, 275}}) {
    SCOPED_TRACE(fmt::format("at {} {}", at.x, at.y));
    scene->playerRole()->moveMgr()->Teleport(at);
    wait(0.5);
    const auto& name = figure->unitTitle();
    // Read, or given way to the wayfarer's face, which it finds no place off.
    EXPECT_TRUE(name->alpha() == 1 || ownNameGivesWayToAFace(*scene)) << "the name is read";
    const Rect shown = name->globalBounds();
    const Point feet = figure->localToGlobal({0, 0});
    EXPECT_LE(std::abs(shown.center().x - feet.x), shown.width / 2) << "over its figure";
    for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      if (npc->npcData()->ID == 7 && npc->textName()) {
        EXPECT_EQ(npc->textName()->alpha(), 1) << "Elder Maren's plate is read";
      }
    }
    picture(fmt::format("hall-veteran-at-wayfarer-nell-{}-{}", at.x, at.y));
  }
}

// The veteran who has walked to a townsperson and closed the window that opened there reads the
// plate risen over the name or slid along its line, beyond the figure's box: a tap on it walked to
// the wall behind and opened nothing, leaving the horse over the plates beside. Each tap on a plate
// where it is read, the first and again after the window, opens its figure there.
TEST_P(HallTourOfTheVeteran, ATapOnAPlateWhereItIsReadOpensItsFigureAgain) {
  enterAsVeteran();
  waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
  wait(1);
  const auto scene = hall();
  const auto windows = Global::windowMgr();
  const auto plateOf = [&](int id) -> Ref<MovieClip> {
    for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      if (npc->npcData()->ID == id) return npc->textName();
    }
    return nullptr;
  };
  // Elder Maren, Festival Crier Wynn, Steward Pell and Host Odo.
  for (const int id : {7, 27, 28, 40}) {
    const auto npc = SheetNPCData::findByPK(id);
    ASSERT_TRUE(npc);
    SCOPED_TRACE(npc->Name);
    const Point stand{static_cast<double>(npc->PosX), npc->PosY + 15.0};
    for (const int tapNo : {1, 2}) {
      SCOPED_TRACE(fmt::format("tap {}", tapNo));
      const auto plate = plateOf(id);
      ASSERT_TRUE(plate && plate->alpha() == 1) << "the plate is read";
      tap(plate);
      for (int step = 0; step < 50 && !windows->windowIsOpen(npc->ActionId); ++step) wait(0.1);
      const Point at = scene->playerRole()->moveMgr()->position();
      EXPECT_LT(std::hypot(at.x - stand.x, at.y - stand.y), 1)
          << "before the figure, not at " << at.x << "," << at.y;
      ASSERT_TRUE(windows->windowIsOpen(npc->ActionId)) << "its window opens";
      windows->closeWindow();
      waitUntil([&] { return !windows->windowIsOpen(npc->ActionId) && !scene->isFrozen(); });
      wait(1);
    }
    picture(fmt::format("hall-veteran-after-a-second-tap-on-the-plate-of-{}", id));
  }
}

// The veteran who has walked to a townsperson and closed the window there stands, riding, with its
// name among the merchants' plates, which slide along their lines out of its way: at 4:3, before
// Festival Crier Wynn, Steward Pell's slid right across Merchant Tobin's eyes for as long as the
// player stood. A plate read keeps off the face of every other townsperson.
TEST_P(HallTourOfTheVeteran, PlatesThatMakeRoomForTheNameKeepOffTheFaces) {
  enterAsVeteran();
  waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
  wait(1);
  const auto scene = hall();
  const auto windows = Global::windowMgr();
  const auto townsfolk = findAll<ui::hall::NPCSceneUnit>(scene->unitLayer());
  // A face from the eyes down: of what its figure draws, its mark left out, the part that stands
  // highest, its lower half but for the sides of a hat's brim, and less 8 units of brim and brow.
  const auto faceOf = [&](const Ref<ui::hall::NPCSceneUnit>& npc) -> std::optional<Rect> {
    if (!npc->visible() || !npc->roleMC() || npc->roleMC()->alpha() <= 0 || npc->sign())
      return std::nullopt;
    const Rect mark = npc->questMark() ? npc->questMark()->globalBounds() : Rect{};
    std::optional<Rect> face;
    const auto visit = [&](const auto& self, const Ref<DisplayObject>& object) -> void {
      if (!object->visible() || object->alpha() <= 0) return;
      if (const auto sprite = refCast<Sprite>(object); sprite && sprite->numChildren()) {
        for (const auto& child : sprite->children()) self(self, child);
      } else if (const Rect at = object->globalBounds();
                 !at.isEmpty() && !(!mark.isEmpty() && mark.contains(at.center())) &&
                 (!face || at.center().y < face->center().y)) {
        face = at;
      }
    };
    visit(visit, npc->roleMC());
    if (!face) return std::nullopt;
    return Rect::fromEdges(face->x + face->width / 4, face->y + face->height / 2 + 8,
                           face->right() - face->width / 4, face->bottom());
  };
  // Elder Maren, Festival Crier Wynn, Steward Pell and Host Odo.
  for (const int id : {7, 27, 28, 40}) {
    const auto row = SheetNPCData::findByPK(id);
    ASSERT_TRUE(row);
    SCOPED_TRACE(row->Name);
    Ref<ui::hall::NPCSceneUnit> walkedTo;
    for (const auto& npc : townsfolk) {
      if (npc->npcData()->ID == id) walkedTo = npc;
    }
    ASSERT_TRUE(walkedTo && walkedTo->textName());
    tap(walkedTo->textName());
    for (int step = 0; step < 80 && !windows->windowIsOpen(row->ActionId); ++step) wait(0.1);
    ASSERT_TRUE(windows->windowIsOpen(row->ActionId)) << "its window opens";
    windows->closeWindow();
    waitUntil([&] { return !windows->windowIsOpen(row->ActionId) && !scene->isFrozen(); });
    // Sampled as the player stands, and the figures sway.
    for (int frame = 0; frame < 12; ++frame) {
      wait(0.25);
      for (const auto& npc : townsfolk) {
        const auto& plate = npc->textName();
        if (!plate || !plate->visible() || plate->alpha() <= 0 || !npc->visible()) continue;
        const Rect at = plate->globalBounds();
        for (const auto& other : townsfolk) {
          if (other == npc) continue;
          const auto face = faceOf(other);
          if (!face) continue;
          const Rect over = face->intersection(at);
          EXPECT_TRUE(over.width < 1 || over.height < 1)
              << npc->npcData()->Name << "'s plate lies across the face of "
              << other->npcData()->Name;
        }
      }
    }
    picture(fmt::format("hall-veteran-plates-off-the-faces-at-{}", id));
  }
}

// After a walk to Host Odo during the week's sale, Steward Pell's plate stood by the Gold Shop
// button, in the room beside it, and gave way for as long as the player stood: moved along its line
// clear of the button, it met the side of Merchant Tobin's hat. It is read there, clear of his
// eyes.
TEST_P(HallTourOfTheVeteran, StewardPellsPlateAfterAWalkToHostOdoDuringTheSale) {
  enterAsVeteran();
  waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
  auto sale = make<GoldShopDB>();
  const int now = static_cast<int>(Common::nowSeconds());
  sale->StartTime = now - 60;
  sale->EndTime = now + 3600;
  Global::dataMgr()->glodShopInfo = sale;
  Global::dataMgr()->announce(GameEvent::UPDATE_GLODSHOPINFO);
  wait(1);
  const auto scene = hall();
  const auto windows = Global::windowMgr();
  Ref<ui::hall::NPCSceneUnit> odo, pell;
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    if (npc->npcData()->ID == 40) odo = npc;
    if (npc->npcData()->ID == 28) pell = npc;
  }
  ASSERT_TRUE(odo && odo->textName() && pell && pell->textName());
  tap(odo->textName());
  for (int step = 0; step < 80 && !windows->windowIsOpen(odo->npcData()->ActionId); ++step)
    wait(0.1);
  ASSERT_TRUE(windows->windowIsOpen(odo->npcData()->ActionId)) << "his window opens";
  windows->closeWindow();
  waitUntil([&] { return !windows->windowIsOpen(odo->npcData()->ActionId) && !scene->isFrozen(); });
  // Sampled as the player stands, and the figures sway.
  for (int frame = 0; frame < 8; ++frame) {
    wait(0.25);
    EXPECT_EQ(pell->textName()->alpha(), 1) << "his plate is read";
    const Rect at = pell->textName()->globalBounds();
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->visible()) {
        EXPECT_TRUE(button->globalBounds().intersection(at).isEmpty()) << "clear of the buttons";
      }
    }
    const double feet = pell->localToGlobal({0, 0}).x;
    EXPECT_TRUE(at.x + 10 <= feet && feet <= at.right() - 10) << "over his head";
  }
  picture("hall-veteran-pell-after-a-walk-to-odo-in-the-sale");
}

// In the harbour, from Courier Tamsin, where the veteran had read its messages: Caravan Master
// Sef's plate beside, slid out of the way of the name, stood beyond his box, and the first tap on
// it walked to the wall behind him and opened nothing; a second tap, from there, opened his window.
TEST_P(HallTourOfTheVeteran, TheFirstTapOnCaravanMasterSefsPlateFromCourierTamsinOpensHim) {
  enterAsVeteran();
  waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
  wait(1);
  const auto windows = Global::windowMgr();
  const auto tamsin = SheetNPCData::findByPK(46);
  const auto sef = SheetNPCData::findByPK(17);
  ASSERT_TRUE(tamsin && sef);
  // Through the harbour gate to her, as the player who taps her on the way does.
  Global::sceneMgr()->walkToNpcInItsCity(tamsin->ID);
  waitUntil([&] { return windows->windowIsOpen(tamsin->ActionId); });
  windows->closeWindow();
  waitUntil([&] { return hall() && !hall()->isFrozen(); });
  wait(1);
  const auto scene = hall();
  Ref<ui::hall::NPCSceneUnit> figure;
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    if (npc->npcData()->ID == sef->ID) figure = npc;
  }
  ASSERT_TRUE(figure);
  const auto& plate = figure->textName();
  ASSERT_TRUE(plate && plate->alpha() == 1) << "his plate is read";
  // At its end away from his figure, as far as a tap on it may fall from his box.
  const Rect shown = plate->globalBounds();
  const double figureX = figure->localToGlobal({0, 0}).x;
  stage.tap({shown.center().x > figureX ? shown.right() - 6 : shown.x + 6, shown.center().y});
  // The veteran, whose expeditions are open, meets their entry there.
  const int his = WindowIds::WINDOW_BURNINGEXPENTERLAYER;
  for (int step = 0; step < 50 && !windows->windowIsOpen(his); ++step) wait(0.1);
  const Point at = scene->playerRole()->moveMgr()->position();
  EXPECT_LT(std::hypot(at.x - sef->PosX, at.y - (sef->PosY + 15.0)), 1)
      << "before him, not at " << at.x << "," << at.y;
  EXPECT_TRUE(windows->windowIsOpen(his)) << "his window opens";
}

// With the fountain at the left of the screen, Elder Maren stands right of the second column of
// buttons, and her plate over her head lay 2 units under the foot of the button above it, or, with
// the week's sale on, 2 units into the room beside the Gold Shop button: it gave way for her whole
// stay there, and only a walker's name was read by her. It comes out clear of the buttons, a few
// units down or along its line, or both where it lies under one button and by another, and stays
// over her.
TEST_P(HallTourOfTheVeteran, ElderMarensPlateIsReadBesideTheButtonsWithTheFountainAtTheLeft) {
  enterAsVeteran();
  waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
  wait(1);
  const auto scene = hall();
  Ref<ui::hall::NPCSceneUnit> maren;
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    if (npc->npcData()->ID == 7) maren = npc;
  }
  ASSERT_TRUE(maren && maren->textName());
  Ref<ui::hall::NPCSceneUnit> wynn;
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    if (npc->npcData()->ID == 27) wynn = npc;
  }
  ASSERT_TRUE(wynn && wynn->textName());
  const auto tour = [&](std::string_view what, std::initializer_list<double> stops) {
    for (const double x : stops) {
      SCOPED_TRACE(fmt::format("{} at {}", what, x));
      scene->playerRole()->moveMgr()->Teleport({x, 262});
      wait(0.5);
      const auto& plate = maren->textName();
      // Before Steward Pell, the player's own name stands under Festival Crier Wynn's plate, which
      // slides left for it into the room that the elder's plate moved into: where both cannot
      // stand, Wynn's, nearer the player, is read, and the elder's gives way.
      const bool byWynn = x >= 840;
      if (byWynn) {
        EXPECT_EQ(wynn->textName()->alpha(), 1) << "Festival Crier Wynn's plate is read";
        EXPECT_TRUE(plate->alpha() == 0 ||
                    plate->globalBounds().intersection(wynn->textName()->globalBounds()).isEmpty())
            << "the two plates do not meet";
      } else {
        EXPECT_EQ(plate->alpha(), 1) << "her plate is read";
      }
      const Rect shown = plate->globalBounds();
      const Point feet = maren->localToGlobal({0, 0});
      EXPECT_TRUE(shown.x + 10 <= feet.x && feet.x <= shown.right() - 10) << "over her head";
      for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
        if (button->visible() && plate->alpha() > 0) {
          EXPECT_TRUE(button->globalBounds().intersection(shown).isEmpty());
        }
      }
      picture(fmt::format("hall-veteran-maren-by-the-buttons-{}-{}", what, static_cast<int>(x)));
    }
  };
  // Further right, as the player comes before Steward Pell, her plate lies under "7 Days" and by
  // News: it goes down and along its line together (at 830; at 820 down alone clears it).
  tour("no-sale", {700, 730, 760, 780, 820, 830, 840, 860});
  // The week's sale, as the sandbox's calendar runs it after the festival, for an hour.
  auto sale = make<GoldShopDB>();
  const int now = static_cast<int>(Common::nowSeconds());
  sale->StartTime = now - 60;
  sale->EndTime = now + 3600;
  Global::dataMgr()->glodShopInfo = sale;
  Global::dataMgr()->announce(GameEvent::UPDATE_GLODSHOPINFO);
  wait(0.5);
  tour("sale", {700, 730, 760, 780});
}

// With the fountain at the screen's left, Elder Maren's "!", which bobs some 140 units over her
// head, lay under the column of buttons, "7 Days" and the Gold Shop button during the week's sale,
// and peeked from under them as a button's own mark. It gives way there, as her plate does, and is
// read again once clear of them.
TEST_P(HallTourOfTheVeteran, ElderMarensQuestMarkGivesWayUnderTheButtons) {
  enterAsVeteran();
  waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
  wait(1);
  const auto scene = hall();
  // The elder's mark, and Wayfarer Nell's, who stands before her further left.
  Ref<ui::hall::NPCSceneUnit> maren, nell;
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    if (npc->npcData()->ID == 7) maren = npc;
    if (npc->npcData()->ID == 30) nell = npc;
  }
  ASSERT_TRUE(maren && maren->questMark() && nell && nell->questMark());
  // The parts of a picture that draw its mark, within the box over where it bobs.
  const auto markParts = [&](const Ref<ui::hall::NPCSceneUnit>& figure) {
    std::vector<Ref<DisplayObject>> parts;
    const Rect box = figure->questMark()->globalBounds();
    const auto collect = [&](const auto& self, const Ref<DisplayObject>& object) -> void {
      if (const auto sprite = refCast<Sprite>(object); sprite && sprite->numChildren()) {
        for (const auto& child : sprite->children()) self(self, child);
      } else if (box.contains(object->globalBounds().center())) {
        parts.push_back(object);
      }
    };
    collect(collect, figure->roleMC());
    return parts;
  };
  // What the buttons draw, shown: their pictures and captions.
  const auto buttonsDrawnNow = [&] {
    std::vector<Rect> buttonsDrawn;
    const auto collectDrawn = [&](const auto& self, const Ref<DisplayObject>& object) -> void {
      if (!object->visible() || object->alpha() <= 0) return;
      if (const auto sprite = refCast<Sprite>(object); sprite && sprite->numChildren()) {
        for (const auto& child : sprite->children()) self(self, child);
      } else if (const Rect at = object->globalBounds(); !at.isEmpty()) {
        buttonsDrawn.push_back(at);
      }
    };
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      collectDrawn(collectDrawn, button);
    }
    return buttonsDrawn;
  };
  // Whether a part of a mark lies under a button, or within a label's room of one and `more`.
  const auto nearButtons = [&](const Ref<DisplayObject>& part, const std::vector<Rect>& buttons,
                               double more) {
    const Rect at = part->globalBounds();
    const double sx = at.width / part->boundsIn(*scene).width;
    const Rect room{at.x - (6 + more) * sx, at.y - (2 + more) * sx, at.width + (12 + 2 * more) * sx,
                    at.height + (4 + 2 * more) * sx};
    return std::ranges::any_of(
        buttons, [&](const Rect& button) { return !button.intersection(room).isEmpty(); });
  };
  int read = 0, gone = 0;
  const auto tour = [&](std::string_view what) {
    for (double x = 680; x <= 900; x += 10) {
      SCOPED_TRACE(fmt::format("{} at {}", what, x));
      scene->playerRole()->moveMgr()->Teleport({x, 262});
      wait(0.5);
      const auto parts = markParts(maren);
      ASSERT_FALSE(parts.empty());
      const bool shown = parts.front()->alpha() > 0;
      for (const auto& part : parts) EXPECT_EQ(part->alpha() > 0, shown) << "the mark is whole";
      (shown ? read : gone)++;
      const std::vector<Rect> buttonsDrawn = buttonsDrawnNow();
      // Sampled through a second, as the marks bob.
      for (int frame = 0; frame < 6; ++frame) {
        auto drawn = markParts(maren);
        for (const auto& part : markParts(nell)) drawn.push_back(part);
        for (const auto& part : drawn) {
          if (part->alpha() > 0) {
            EXPECT_FALSE(nearButtons(part, buttonsDrawn, 0))
                << "the mark lies under or by a button";
          }
        }
        wait(1.0 / 6);
      }
      if (static_cast<int>(x) % 40 == 0) {
        picture(
            fmt::format("hall-veteran-maren-mark-by-the-buttons-{}-{}", what, static_cast<int>(x)));
      }
    }
  };
  tour("no-sale");
  auto sale = make<GoldShopDB>();
  const int now = static_cast<int>(Common::nowSeconds());
  sale->StartTime = now - 60;
  sale->EndTime = now + 3600;
  Global::dataMgr()->glodShopInfo = sale;
  Global::dataMgr()->announce(GameEvent::UPDATE_GLODSHOPINFO);
  wait(0.5);
  tour("sale");
  EXPECT_GT(read, 0) << "her mark is read clear of the buttons";
  // Walked back from under the Gold Shop button, her mark comes back as soon as it has been clear
  // of the buttons, with a little more room, for a few frames, and stays read from there.
  scene->playerRole()->moveMgr()->moveTo({680, 262});
  int clearFor = 0;
  bool readAgain = false;
  for (int frame = 0; frame < 360; ++frame) {
    wait(1.0 / 60);
    const auto parts = markParts(maren);
    ASSERT_FALSE(parts.empty());
    const std::vector<Rect> buttons = buttonsDrawnNow();
    const bool clear = std::ranges::none_of(
        parts, [&](const auto& part) { return nearButtons(part, buttons, 4); });
    clearFor = clear ? clearFor + 1 : 0;
    const bool shown = parts.front()->alpha() > 0;
    readAgain = readAgain || shown;
    SCOPED_TRACE(
        fmt::format("frame {} at {}", frame, scene->playerRole()->moveMgr()->position().x));
    EXPECT_TRUE(shown || clearFor <= 8) << "the mark stays gone, clear of the buttons";
  }
  EXPECT_TRUE(readAgain) << "her mark is read again";
  // At 4:3 the buttons stand over the town's sky, far over her mark.
  if (GetParam() == 450) {
    EXPECT_GT(gone, 0) << "and gives way under them";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, HallTourOfTheVeteran, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
