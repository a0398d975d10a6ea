#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/tour/HallTour.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/bots/MovearoundController.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

constexpr int kGate = 4;

/// What a walker that stands still must leave in sight, and for a townsperson's face, the depth of
/// its feet: only the names of those that stop before it lay across it.
struct Shown {
  std::string name;
  Rect at;
  std::optional<double> faceOver = std::nullopt;
};

/// Whether the name of a walker stopped before a townsperson keeps off its face: in Brightwater
/// always, in the harbour, where all stand at one size, on foot.
bool facesKept(int city, const UnitData& walker) {
  return city == SceneManager::kMainCity || !HallSceneUnit::isMounted(walker.mountLevel());
}

bool bearsAPlate(const ui::hall::NPCSceneUnit& npc) {
  return npc.npcData()->Type == 2 || npc.npcData()->Type == 5;
}

/// The face of a townsperson, in `layer`'s frame: the lower half of its head, the highest of the
/// pictures of its figure but its quest mark, but for the sides of a hat's brim. None for a figure
/// as wide as a board, as the map's.
std::optional<Rect> faceOf(const ui::hall::NPCSceneUnit& npc, const DisplayObject& layer) {
  const auto& figure = npc.roleMC();
  if (!figure || figure->boundsIn(layer).width > 100) return std::nullopt;
  const Rect mark = npc.questMark() ? npc.questMark()->boundsIn(layer) : Rect{};
  std::optional<Rect> head;
  for (const auto& part : figure->children()) {
    const Rect at = part->boundsIn(layer);
    if (at.isEmpty() || (!mark.isEmpty() && mark.intersection(at) == at)) continue;
    if (!head || at.y < head->y) head = at;
  }
  if (!head) return std::nullopt;
  return Rect::fromEdges(head->x + head->width / 4, head->y + head->height / 2,
                         head->right() - head->width / 4, head->bottom());
}

/// What the player reads on the townsfolk of the shown city, in the unit layer's frame: the
/// letters of each plate, shown where it is on the screen, each gate's sign, and the head and body
/// of each townsperson who bears no plate.
std::vector<Shown> lettersShown(const Ref<CommonScene>& scene) {
  std::vector<Shown> letters;
  const auto& layer = *scene->unitLayer();
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
    if (const auto& plate = npc->textName()) {
      const Rect at = plate->boundsIn(layer);
      letters.push_back({npc->npcData()->Name,
                         Rect::fromEdges(at.x + 5, at.y + 6, at.right() - 5, at.bottom() - 6)});
      // And the face under it, by which the player knows the figure that the plate names, which
      // the names of the walkers stopped before it lay across: the lower half of its head, the
      // highest picture of the figure under its quest mark, under the brim of a hat down to the
      // chin or the beard.
      if (const auto face = faceOf(*npc, layer)) {
        letters.push_back(
            {npc->npcData()->Name + "'s face", *face, static_cast<double>(npc->npcData()->PosY)});
      }
      // One who bears a quest mark over the plate, as the elder to whom the Quest button walks, is
      // looked for by her figure too: her head and body, under the plate, but for the arms.
      if (const auto& mark = npc->questMark(); mark && npc->roleMC()) {
        const Rect whole = npc->roleMC()->boundsIn(layer);
        const double top = std::max(mark->boundsIn(layer).bottom(), at.bottom());
        letters.push_back(
            {npc->npcData()->Name + "'s figure",
             Rect::fromEdges(whole.x + whole.width / 4, top, whole.right() - whole.width / 4,
                             top + (whole.bottom() - top) / 2)});
      }
    } else if (npc->npcData()->Type == kGate) {
      if (const auto& sign = npc->sign()) {
        // The sign's board, by the gate's foot, without the ends of its posts.
        const Rect at = sign->boundsIn(layer);
        letters.push_back({npc->npcData()->Name,
                           Rect::fromEdges(at.x + 4, at.y + 2, at.right() - 4, at.bottom() - 4)});
      }
    } else if (const auto& figure = npc->roleMC(); figure && !bearsAPlate(*npc)) {
      // A townsperson who bears no plate is found by its figure: its head and body, under the
      // quest mark, but for the arms and the sway.
      const Rect whole = figure->boundsIn(layer);
      const double top = npc->questMark() ? npc->questMark()->boundsIn(layer).bottom() : whole.y;
      letters.push_back({npc->npcData()->Name, Rect::fromEdges(whole.x + whole.width / 4, top,
                                                               whole.right() - whole.width / 4,
                                                               top + (whole.bottom() - top) / 2)});
    }
  }
  return letters;
}

}  // namespace

// Every townsperson is drawn behind every walker, so one who stops before a plate, a rider above
// all, hides it for as long as it stands there, up to half a minute, and in a crowd the next takes
// its place: "Steward Pell", "Host Odo", "Courier Tamsin" and the harbour gate's "To the Harbour"
// were covered for good, and Wayfarer Nell, who bears no plate, stood hidden behind them with only
// her mark showing. Over some minutes in each city, with walkers of every mount and of both
// looks (the mage's hat the tallest on foot), no walker that stands still hides a plate's letters,
// a sign, or the head and body of one who bears no plate; walking past, it may. Nor does the name
// of one stopped before a townsperson lie across its face, as over Gem Cutter Ilsa's.
TEST_P(HallTour, NoWalkerStandsOverAPlateOrASign) {
  auto record = TestModel::newPlayer();
  record->Level = 60;
  record->MaxNormalDungeonId = 99999;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(7);
  for (const int city : {SceneManager::kMainCity, SceneManager::kOtherCity}) {
    SCOPED_TRACE(city);
    // The player stands on foot before the merchants, or between Tamsin and Sef, below their
    // plates, where the picture shows the most of them.
    director()->setHallPlayerPos(city == SceneManager::kMainCity ? Point{950, 300}
                                                                 : Point{545, 305});
    enterCity(city);
    answerCityPlayers(42, {0, 2, 6, 10, 12, 13, 15, 11, 9, 14});
    advance(1);
    const auto scene = director()->combatScene();
    const auto letters = lettersShown(scene);
    ASSERT_GT(letters.size(), 8u);
    std::map<const void*, Point> before;
    std::vector<std::string> hidden;
    int stood = 0;
    for (double t = 0; t < 150; t += 0.5) {
      advance(0.5);
      for (const auto& walker : findAll<HallSceneUnit>(scene->unitLayer())) {
        const auto& unit = walker->unitData();
        if (!unit || unit == scene->playerRole()) continue;
        const Point feet = unit->moveMgr()->position();
        const auto last = before.find(walker.get());
        const bool standing = last != before.end() && last->second == feet;
        before[walker.get()] = feet;
        if (!standing) continue;
        ++stood;
        // The body, or the mount, the rider and the mount's overlay, each within its own box.
        std::vector<Rect> figure;
        for (const auto& part : {walker->roleMC(), walker->mountRoleMC(), walker->mountOverlay()}) {
          if (part) figure.push_back(part->boundsIn(*scene->unitLayer()));
        }
        ASSERT_TRUE(walker->unitTitle());
        const Rect walkersName = walker->unitTitle()->boundsIn(*scene->unitLayer());
        for (const auto& [name, at, faceOver] : letters) {
          const auto over = [&](const Rect& part) { return !part.intersection(at).isEmpty(); };
          // A face, from the name of one stopped before the townsperson: its figure stands before
          // the townsperson's body. Before the harbour's row of townsfolk a rider may find no stop
          // that leaves both its figure off the plates and its name off the faces.
          if (faceOver ? facesKept(city, *unit) && feet.y > *faceOver && over(walkersName)
                       : std::ranges::any_of(figure, over)) {
            hidden.push_back(
                fmt::format("{} by a walker of mount level {} at ({:.0f}, {:.0f}) after {} s", name,
                            unit->mountLevel(), feet.x, feet.y, t));
          }
        }
      }
    }
    EXPECT_GT(stood, 1000);
    EXPECT_TRUE(hidden.empty()) << hidden.size() << " times, as "
                                << (hidden.empty() ? "" : hidden.front());
    picture(city == SceneManager::kMainCity ? "hall-walkers-by-the-plates"
                                            : "hall-walkers-by-the-harbour-plates");
  }
}

// The walkers stroll to the townsfolk, and the player who has walked to one stands where they
// stop, 15 before its feet: one, two or three of them stood before the player's own figure and hid
// it, the veteran's horse and rider as the new player on foot. Over some minutes before Festival
// Crier Wynn and before Courier Tamsin, on foot and riding, no walker that stands still before the
// player hides its head or body; behind it, it is drawn behind, and walking past, it may. Nor does
// one stand still under the player's name, behind it with its head risen over the player's, where
// the name reads as the walker's.
void HallTour::standBeforeTownsfolkAmongWalkers(int mount, const std::string& name, int level) {
  auto record = TestModel::newPlayer();
  record->MountLevel = mount;
  record->Name = name;
  record->Level = level;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(11);
  // Festival Crier Wynn in Brightwater, Courier Tamsin in the harbour.
  for (const int id : {27, 46}) {
    const auto npc = SheetNPCData::findByPK(id);
    ASSERT_TRUE(npc);
    const int city = npc->SceneId;
    SCOPED_TRACE(npc->Name);
    const Point stand{static_cast<double>(npc->PosX), npc->PosY + 15.0};
    director()->setHallPlayerPos(stand);
    enterCity(city);
    // A switch to the harbour puts the player at its entry.
    const auto scene = director()->combatScene();
    ASSERT_TRUE(scene && scene->playerRole());
    scene->playerRole()->moveMgr()->Teleport(stand);
    answerCityPlayers(42, {0, 2, 6, 10, 12, 13, 15, 11, 9, 14});
    advance(1);
    const auto own = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(own && own->roleMC() && own->unitTitle());
    // The head and the body, the rider's on a mount: the upper half of its figure, but for the
    // arms and the sword held out.
    const Rect body = own->roleMC()->boundsIn(*scene->unitLayer());
    const Rect kept = Rect::fromEdges(body.x + body.width / 4, body.y,
                                      body.right() - body.width / 4, body.y + body.height / 2);
    std::map<const void*, Point> before;
    std::vector<std::string> hidden;
    int stood = 0;
    for (double t = 0; t < 150; t += 0.5) {
      advance(0.5);
      for (const auto& walker : findAll<HallSceneUnit>(scene->unitLayer())) {
        const auto& unit = walker->unitData();
        if (!unit || unit == scene->playerRole()) continue;
        const Point feet = unit->moveMgr()->position();
        const auto last = before.find(walker.get());
        const bool standing = last != before.end() && last->second == feet;
        before[walker.get()] = feet;
        if (!standing) continue;
        // The player's own name, drawn over every figure, reads as the name of one whose head or
        // body stands under it, before the player or behind it, risen over the player's head.
        const Rect name = own->unitTitle()->boundsIn(*scene->unitLayer());
        const Rect ownName =
            Rect::fromEdges(name.x + 4, name.y + 4, name.right() - 4, name.bottom() - 4);
        if (const auto& body = walker->roleMC();
            body && !body->boundsIn(*scene->unitLayer()).intersection(ownName).isEmpty()) {
          hidden.push_back(fmt::format(
              "a walker of mount level {} at ({:.0f}, {:.0f}) after {} s, under the player's name",
              unit->mountLevel(), feet.x, feet.y, t));
        }
        // One behind the player lays its name across its head, one before it across its body.
        if (const auto& walkersName = walker->unitTitle();
            walkersName &&
            !walkersName->boundsIn(*scene->unitLayer()).intersection(kept).isEmpty()) {
          hidden.push_back(
              fmt::format("the name of a walker of mount level {} at ({:.0f}, {:.0f}) after {} s, "
                          "over the player",
                          unit->mountLevel(), feet.x, feet.y, t));
        }
        if (feet.y <= stand.y) continue;
        ++stood;
        for (const auto& part : {walker->roleMC(), walker->mountRoleMC(), walker->mountOverlay()}) {
          if (part && !part->boundsIn(*scene->unitLayer()).intersection(kept).isEmpty()) {
            const Rect over = part->boundsIn(*scene->unitLayer());
            hidden.push_back(fmt::format(
                "a walker of mount level {} at ({:.0f}, {:.0f}) after {} s, over {:.0f}..{:.0f} "
                "where the player's body spans {:.0f}..{:.0f}",
                unit->mountLevel(), feet.x, feet.y, t, over.x, over.right(), kept.x, kept.right()));
            break;
          }
        }
      }
    }
    EXPECT_GT(stood, 100) << "walkers stood before the player";
    EXPECT_TRUE(hidden.empty()) << hidden.size() << " times, as "
                                << (hidden.empty() ? "" : hidden.front());
    std::string named = name == "Ann" ? "" : "-" + name;
    std::ranges::transform(named, named.begin(), [](unsigned char c) { return std::tolower(c); });
    picture(fmt::format("hall-walkers-before-the-player-at-{}-{}{}", id, mount, named));
    // The town asks for its players again once the list it keeps is old.
    advance(31);
  }
}

TEST_P(HallTour, NoWalkerStandsBeforeThePlayersOwnFigureOnFoot) {
  standBeforeTownsfolkAmongWalkers(0);
}

TEST_P(HallTour, NoWalkerStandsBeforeThePlayersOwnFigureRiding) {
  standBeforeTownsfolkAmongWalkers(4);
}

// A long name, as "Lv60 S1.Wendeline", is wider than most, and where the plates over it take its
// place it is drawn moved along its line, some 35 off the player's feet: a walker stood still under
// its end.
TEST_P(HallTour, NoWalkerStandsUnderALongOwnName) {
  standBeforeTownsfolkAmongWalkers(0, "Wendeline", 60);
}

// The walkers come with the list of the city's players, which may be in before the town's ground
// has brought the player's own figure: back from a fight, or at the first entry. Those placed then
// keep off where the player will stand, as those that walk there later do; they were placed as if
// the player were not there, and one stood on the rider before the Map of the Realm until its first
// walk.
TEST_P(HallTour, WalkersPlacedBeforeThePlayerComesKeepOffItsFigure) {
  auto record = TestModel::newPlayer();
  record->MountLevel = 4;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  // Before the Map of the Realm, where the guide leads the new player.
  const Point stand{1560, 227};
  int placed = 0;
  std::vector<std::string> hidden;
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Common::seedRandom(seed);
    director()->setHallPlayerPos(stand);
    director()->handle_SceneInfoCity(SceneManager::kMainCity);
    const auto scene = director()->combatScene();
    if (!scene->parent()) screen->addChild(scene);
    if (const auto hall = refCast<ui::hall::HallScene>(scene)) hall->HallUIInit();
    ASSERT_FALSE(scene->playerRole()) << "the player came before the list";
    answerCityPlayers(42, {0, 2, 6, 10, 12, 13, 15, 11, 9, 14});
    advance(0.5);
    ASSERT_TRUE(scene->playerRole());
    const auto own = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(own && own->roleMC());
    // The head and the shoulders, but for the arms and the sword held out: walkers close to the
    // viewer, whose hats come up to the player's belt, are left there.
    const Rect body = own->roleMC()->boundsIn(*scene->unitLayer());
    const Rect kept = Rect::fromEdges(body.x + body.width / 4, body.y,
                                      body.right() - body.width / 4, body.y + body.height / 3);
    for (const auto& walker : findAll<HallSceneUnit>(scene->unitLayer())) {
      const auto& unit = walker->unitData();
      if (!unit || unit == scene->playerRole()) continue;
      ++placed;
      const Point feet = unit->moveMgr()->position();
      // One whose first walk has begun meanwhile may pass before the player.
      if (feet.y <= stand.y || unit->moveMgr()->destination()) continue;
      for (const auto& part : {walker->roleMC(), walker->mountRoleMC(), walker->mountOverlay()}) {
        if (part && !part->boundsIn(*scene->unitLayer()).intersection(kept).isEmpty()) {
          const Rect over = part->boundsIn(*scene->unitLayer()).intersection(kept);
          hidden.push_back(
              fmt::format("seed {}: a walker of mount level {} at ({:.0f}, {:.0f}), "
                          "over {:.0f}..{:.0f} across, {:.0f}..{:.0f} down of the "
                          "player's {:.0f}..{:.0f}, {:.0f}..{:.0f}",
                          seed, unit->mountLevel(), feet.x, feet.y, over.x, over.right(), over.y,
                          over.bottom(), kept.x, kept.right(), kept.y, kept.bottom()));
          break;
        }
      }
    }
    // A new list, and a new town, for the next seed.
    advance(31);
    director()->handle_SceneInfoCity(SceneManager::kOtherCity);
    advance(0.5);
    server.take<request::RequestCityPlayers>().reply({});
    advance(31);
  }
  EXPECT_EQ(placed, 8 * 42);
  for (const auto& h : hidden) ADD_FAILURE() << h;
}

// The walkers' stops keep off where the player stands when they are chosen, but one who stood
// still where the player then came, or whose walk ended there, stood on its figure for as long as
// a walk: before the townsperson that both walked to, and in the first frames after entering. The
// player comes to stand right behind a walker who stands still, eight times over: within three
// seconds that walker, and every other, stands clear of the player's head and body.
TEST_P(HallTour, WalkersStepAsideWhereThePlayerComesToThem) {
  auto record = TestModel::newPlayer();
  record->MountLevel = 4;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(5);
  director()->setHallPlayerPos(Point{1200, 230});
  enterCity(SceneManager::kMainCity);
  const auto scene = director()->combatScene();
  ASSERT_TRUE(scene && scene->playerRole());
  answerCityPlayers(42, {0, 2, 6, 10, 12, 13, 15, 11, 9, 14});
  advance(1);
  const auto own = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  ASSERT_TRUE(own && own->roleMC());
  std::vector<std::string> hidden;
  std::vector<const void*> tried;
  for (int round = 0; round < 8; ++round) {
    // A walker who stands still, well within the ground.
    std::map<const void*, Point> before;
    for (const auto& walker : findAll<HallSceneUnit>(scene->unitLayer()))
      if (walker->unitData()) before[walker.get()] = walker->unitData()->moveMgr()->position();
    advance(0.5);
    Ref<HallSceneUnit> still;
    for (const auto& walker : findAll<HallSceneUnit>(scene->unitLayer())) {
      const auto& unit = walker->unitData();
      if (!unit || unit == scene->playerRole() ||
          std::ranges::find(tried, walker.get()) != tried.end())
        continue;
      const Point feet = unit->moveMgr()->position();
      if (before[walker.get()] == feet && feet.y > 180 && feet.x > 100 && feet.x < 1900) {
        still = walker;
        break;
      }
    }
    ASSERT_TRUE(still) << "a walker stands still";
    tried.push_back(still.get());
    const Point in = still->unitData()->moveMgr()->position();
    const Point stand{in.x, in.y - 8};
    scene->playerRole()->moveMgr()->Teleport(stand);
    advance(3);
    // The head and the body, the rider's: the upper half of its figure, but for the arms.
    const Rect body = own->roleMC()->boundsIn(*scene->unitLayer());
    const Rect kept = Rect::fromEdges(body.x + body.width / 4, body.y,
                                      body.right() - body.width / 4, body.y + body.height / 2);
    for (const auto& walker : findAll<HallSceneUnit>(scene->unitLayer())) {
      const auto& unit = walker->unitData();
      if (!unit || unit == scene->playerRole() || unit->moveMgr()->destination()) continue;
      const Point feet = unit->moveMgr()->position();
      if (feet.y <= stand.y) continue;
      for (const auto& part : {walker->roleMC(), walker->mountRoleMC(), walker->mountOverlay()}) {
        if (part && !part->boundsIn(*scene->unitLayer()).intersection(kept).isEmpty()) {
          hidden.push_back(fmt::format("round {}: a walker of mount level {} at ({:.0f}, {:.0f}){}",
                                       round, unit->mountLevel(), feet.x, feet.y,
                                       walker == still ? ", the one stood behind" : ""));
          break;
        }
      }
    }
    if (round == 0) picture("hall-walkers-step-aside-for-the-player");
  }
  for (const auto& h : hidden) ADD_FAILURE() << h;
}

// Where a walk would end on letters, the walker stops at the nearest spot beside them, on the edge
// of what is kept clear: over a few minutes of strolling only a few stops land near an edge, so a
// box kept a few units short of what is drawn goes unseen (Pumpkin Wife Hollis's figure below its
// middle). Before every townsperson of each city, at a grid of the ends its strolls take, and
// before one who bears no plate at every second unit of depth where walkers are placed or stroll,
// one walker of each look and mount is set down at the stop chosen there: none hides a plate's
// letters, a sign, or the head and body of one who bears no plate, and the name of none lies
// across the face of the townsperson it stands before, but a rider's before the harbour's row.
TEST_P(HallTour, EveryStopBeforeATownspersonLeavesItsLettersInSight) {
  enter();
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(3);
  for (const int city : {SceneManager::kMainCity, SceneManager::kOtherCity}) {
    SCOPED_TRACE(city);
    // The town asks for its players again once the list it keeps is old.
    advance(31);
    director()->setHallPlayerPos(Point{60, 300});
    enterCity(city);
    answerCityPlayers(30, {0, 2, 6, 10, 12, 13, 15, 11, 9, 14});
    advance(1);
    const auto scene = director()->combatScene();
    const auto hall = dynamic_cast<ui::hall::HallScene*>(scene.get());
    ASSERT_TRUE(hall && hall->bots());
    // The walkers stand where they are set down.
    hall->bots()->pause();
    const auto& controller = hall->bots()->controller();
    const auto letters = lettersShown(scene);
    ASSERT_GT(letters.size(), 8u);
    std::map<std::pair<int, int>, Ref<HallSceneUnit>> probes;
    for (const auto& walker : findAll<HallSceneUnit>(scene->unitLayer())) {
      const auto& unit = walker->unitData();
      if (unit && unit != scene->playerRole())
        probes.try_emplace({unit->mountLevel(), unit->shape}, walker);
    }
    ASSERT_GE(probes.size(), 10u);
    // What each walker hid, the first time, and how often.
    std::map<std::string, std::pair<std::string, int>> hidden;
    for (const auto npc : SheetNPCData::getDatas()) {
      if (npc->SceneId != city) continue;
      std::vector<Point> ends;
      for (const double dx : {-50.0, -25.0, 0.0, 25.0, 49.0}) {
        for (const double dy : {15.0, 25.0, 35.0, 45.0, 54.0}) ends.push_back({dx, dy});
      }
      // One who bears no plate is found by its figure, which the walkers placed about the town
      // or on their free walks may stand before as well: at every step of depth, down to where
      // they are placed and its strolls end.
      if (npc->Type != 2 && npc->Type != 5 && npc->Type != kGate) {
        const double deepest = std::max(npc->PosY + 55.0, 300.0);
        for (double dx = -30; dx <= 30; dx += 10) {
          for (double y = npc->PosY + 2; y < deepest; y += 2) ends.push_back({dx, y - npc->PosY});
        }
      }
      for (const Point d : ends) {
        const Point end{npc->PosX + d.x, npc->PosY + d.y};
        for (const auto& [kind, walker] : probes) {
          const auto& unit = walker->unitData();
          const Point feet =
              controller->standingSpot(end, *unit, ui::hall::MovearoundController::kWalksRight);
          unit->moveMgr()->Teleport(feet);
          advance(0);
          std::vector<Rect> figure;
          for (const auto& part :
               {walker->roleMC(), walker->mountRoleMC(), walker->mountOverlay()}) {
            if (part) figure.push_back(part->boundsIn(*scene->unitLayer()));
          }
          ASSERT_TRUE(walker->unitTitle());
          const Rect walkersName = walker->unitTitle()->boundsIn(*scene->unitLayer());
          for (const auto& [name, at, faceOver] : letters) {
            const auto over = [&](const Rect& part) { return !part.intersection(at).isEmpty(); };
            if (faceOver ? facesKept(city, *unit) && feet.y > *faceOver && over(walkersName)
                         : std::ranges::any_of(figure, over)) {
              auto& [first, times] =
                  hidden[fmt::format("{} by a walker of mount level {}", name, unit->mountLevel())];
              if (times++ == 0) first = fmt::format("at ({:.0f}, {:.0f})", feet.x, feet.y);
            }
          }
        }
      }
    }
    for (const auto& [what, seen] : hidden) {
      ADD_FAILURE() << what << " " << seen.first << ", " << seen.second << " times";
    }
  }
}

// A walker that would hide a plate where its walk ends stands at the nearest spot beside it
// instead. That spot is on the edge of what the plates keep clear, and the same for many walks:
// of the riders sent before Steward Pell half stood on one spot, of those sent to Hourglass Keeper
// Wen three in four, one figure with one name. Of twenty moved there, no spot takes a quarter.
TEST_P(HallTour, WalkersSentBeforeOnePlateStandApart) {
  struct Case {
    int city;
    Point townsperson;
    int mount;
  };
  // Steward Pell of Brightwater, Hourglass Keeper Wen of Lanternport.
  const Case cases[] = {{SceneManager::kMainCity, {845, 276}, 5},
                        {SceneManager::kMainCity, {845, 276}, 13},
                        {SceneManager::kOtherCity, {350, 266}, 5},
                        {SceneManager::kOtherCity, {350, 266}, 13}};
  enter();
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(5);
  int shown = 0;
  for (const auto& [city, townsperson, mount] : cases) {
    if (city != shown) {
      // The town asks for its players again once the list it keeps is old.
      advance(31);
      enterCity(city);
      answerCityPlayers(0);
      shown = city;
    }
    const auto hall = dynamic_cast<ui::hall::HallScene*>(director()->combatScene().get());
    ASSERT_TRUE(hall && hall->bots());
    const auto& controller = hall->bots()->controller();
    SCOPED_TRACE(testing::Message() << city << " by " << townsperson.x << ", mount " << mount);
    UnitData walker;
    walker.setMountLevel(mount);
    // Walks until twenty of them have been moved: on some seeds only a third of a rider's walks
    // before Pell are.
    std::vector<Point> stops;
    for (int i = 0; i < 300 && stops.size() < 20; ++i) {
      // Where the stroll to the townsperson may end.
      const Point target{townsperson.x + ui::hall::randomBetween(-50, 50),
                         townsperson.y + ui::hall::randomBetween(15, 55)};
      const Point stop =
          controller->standingSpot(target, walker, ui::hall::MovearoundController::kWalksRight);
      if (stop != target) stops.push_back(stop);
    }
    ASSERT_EQ(stops.size(), 20u);
    // The most of them that stand on one spot, within a pixel of it.
    std::size_t most = 0;
    Point piled;
    for (const Point at : stops) {
      const auto there = std::ranges::count_if(stops, [&](Point stop) {
        return std::abs(stop.x - at.x) < 1 && std::abs(stop.y - at.y) < 1;
      });
      if (static_cast<std::size_t>(there) > most) {
        most = static_cast<std::size_t>(there);
        piled = at;
      }
    }
    EXPECT_LE(most, stops.size() / 4)
        << "of " << stops.size() << " at (" << piled.x << ", " << piled.y << ")";
  }
}

// The walkers come with the list of the city's players, cached for a while, and the town places
// them before the player's name is laid out and the townsfolk's figures, with the elder's quest
// mark, have come: a walker placed where the name then stood, or before the elder, walked away
// across the name or the wayfarer in the town's first seconds. Entering the town anew, by the
// fountain and before the merchants, on foot and riding, once with a walker placed right behind the
// player, where its head stands under the name that is yet to be laid out: no walker that has yet
// to begin a stroll of its own stands or walks for long across the player's name, the wayfarer or
// the elder.
TEST_P(HallTour, WalkersPlacedAsTheTownComesStandClearAtOnce) {
  std::vector<std::string> hidden;
  auto record = TestModel::newPlayer();
  record->Level = 60;
  // A long name, as "Lv60 S1.Wendeline": a flier stood before the player with a wing over its end.
  record->Name = "Wendeline";
  enter(record);
  for (const int mount : {0, 4}) {
    Global::dataMgr()->player()->MountLevel = mount;
    for (const Point stand : {Point{560, 265}, Point{760, 253}, Point{950, 300}}) {
      for (const int seed : {1, 2, 3}) {
        Common::seedRandom(seed);
        // Back from a fight: a new town, on the packs and the list of players already in.
        if (const auto old = director() ? director()->combatScene() : nullptr)
          old->removeFromParent();
        Global::sceneMgr.set(make<SceneManager>());
        director()->setHallPlayerPos(stand);
        director()->handle_SceneInfoCity(SceneManager::kMainCity);
        const auto scene = director()->combatScene();
        if (!scene->parent()) screen->addChild(scene);
        const auto hall = refCast<ui::hall::HallScene>(scene);
        ASSERT_TRUE(hall);
        hall->HallUIInit();
        if (std::ranges::any_of(server.requests(), [](const std::string& request) {
              return request.find("CityPlayers") != std::string::npos;
            })) {
          answerCityPlayers(42, {0, 2, 6, 10, 12, 13, 15, 11, 9, 14});
        }
        // And one placed right behind the player, its head under where the name comes.
        for (const auto& bot : hall->bots() && hall->bots()->controller()
                                   ? hall->bots()->controller()->bots()
                                   : std::vector<Ref<ui::hall::BotState>>()) {
          if (seed != 1 || HallSceneUnit::isMounted(bot->unitData->mountLevel()) ||
              bot->nextTaskTime < 3)
            continue;
          const Point behind{stand.x, stand.y - 20};
          bot->unitData->moveMgr()->Teleport(behind);
          bot->posX = behind.x;
          bot->posY = behind.y;
          break;
        }
        // What a walker's own stroll may cross is left alone: one begun is told by its next one.
        std::map<const void*, double> strollDue;
        std::map<const void*, double> over;
        const auto strolls = [&] {
          if (!hall->bots() || !hall->bots()->controller()) return;
          for (const auto& bot : hall->bots()->controller()->bots()) {
            const auto [due, fresh] = strollDue.try_emplace(bot.get(), bot->nextTaskTime);
            if (!fresh && due->second != bot->nextTaskTime) due->second = -1;
          }
        };
        strolls();
        for (int frame = 0; frame < 150; ++frame) {
          advance(TestStage::kFrameSeconds);
          strolls();
          if (!scene->playerRole() || !hall->bots() || !hall->bots()->controller()) continue;
          const auto own = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
          if (!own || !own->unitTitle()) continue;
          const auto& layer = *scene->unitLayer();
          std::vector<std::pair<std::string, Rect>> kept;
          if (own->unitTitle()->visible()) {
            const Rect name = own->unitTitle()->boundsIn(layer);
            kept.emplace_back(
                "the player's name",
                Rect::fromEdges(name.x + 4, name.y + 4, name.right() - 4, name.bottom() - 4));
          }
          for (const auto& shown : lettersShown(scene)) {
            if (shown.name == "Wayfarer Nell" || shown.name == "Elder Maren's figure")
              kept.emplace_back(shown.name, shown.at);
          }
          for (const auto& bot : hall->bots()->controller()->bots()) {
            const auto unit = bot->unitData;
            if (strollDue[bot.get()] < 0) continue;
            const auto walker = refCast<HallSceneUnit>(scene->findUnit(unit));
            if (!walker) continue;
            for (const auto& [what, at] : kept) {
              for (const auto& part :
                   {walker->roleMC(), walker->mountRoleMC(), walker->mountOverlay()}) {
                if (!part || part->boundsIn(layer).intersection(at).isEmpty()) continue;
                const double before = over[bot.get()];
                over[bot.get()] += TestStage::kFrameSeconds;
                if (before < 0.25 && over[bot.get()] >= 0.25) {
                  const Point feet = unit->moveMgr()->position();
                  hidden.push_back(fmt::format(
                      "mount {} at ({:.0f}, {:.0f}), seed {}: a walker of mount level {} at "
                      "({:.0f}, {:.0f}) over {} {} frames after entering",
                      mount, stand.x, stand.y, seed, unit->mountLevel(), feet.x, feet.y, what,
                      frame));
                }
                break;
              }
            }
          }
        }
      }
    }
  }
  for (const auto& h : hidden) ADD_FAILURE() << h;
}
}  // namespace pelor::test
