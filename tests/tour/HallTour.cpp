#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/tour/Tour.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/DetailsContent.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/GamebleParter.h"
#include "ui/gamble/GamebleParterCell.h"
#include "ui/guide/HelpManager.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/messages/MarqueeSprite.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

/// Both cities of the sample world, each with a crowd of other players about.
class HallTour : public Tour {
 protected:
  /// The town with its overlay, as the game builds it: the names and plates are laid out round
  /// the overlay's buttons, the guide's bubble and one another only where it stands.
  HallTour() {
    SceneManager::hallSceneFactory = [] { return Ref<CommonScene>(make<ui::hall::HallScene>()); };
    CommonScene::hallUIFactory = [](double width, double height) -> Ref<CommonSceneUI> {
      return make<ui::hall::HallUI>(width, height);
    };
  }
  ~HallTour() override {
    SceneManager::hallSceneFactory = nullptr;
    CommonScene::hallUIFactory = nullptr;
  }

  void enterCity(int city) {
    director()->handle_SceneInfoCity(city);
    const auto scene = director()->combatScene();
    if (!scene->parent()) screen->addChild(scene);
    // As the game does on entering the town, again after a city switch.
    if (const auto hall = refCast<ui::hall::HallScene>(scene)) hall->HallUIInit();
    advance(0.5);
  }

  /// Every third rides a mount: of its turn in `mounts` when given, else one of levels 2 to 5.
  void answerCityPlayers(int count, const std::vector<int>& mounts = {}) {
    RecordList<CityPlayerDB> players;
    const char* names[] = {"Wren", "Osric", "Maelis", "Tamsin", "Corvin", "Ysolde", "Bram"};
    for (int i = 0; i < count; ++i) {
      players.push_back(record<CityPlayerDB>([&](CityPlayerDB& player) {
        player.Id = EntityId{static_cast<std::uint64_t>(0x0040'0000'0000'0100 + i)};
        player.Name = names[i % std::size(names)];
        player.RoleId = i % 2;
        const int mount = mounts.empty() ? 2 + i % 4 : mounts[i / 3 % mounts.size()];
        player.MountLevel = i % 3 == 0 ? mount : 0;
        player.Level = 8 + 3 * i;
      }));
    }
    server.take<request::RequestCityPlayers>().reply(players);
  }

  Ref<SceneManager> director() const { return Global::sceneMgr(); }

  /// How far the player's own name stands over where its figure puts it, over its feet, on the
  /// screen.
  double riseOfTheOwnName() const {
    const auto scene = director()->combatScene();
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    if (!figure || !figure->unitTitle()) return 0;
    const auto& name = figure->unitTitle();
    const Rect shown = name->globalBounds();
    const double scale = shown.height / name->boundsIn(*name->parent()).height;
    return figure->localToGlobal({0, 0}).y - name->pivotY() * scale - shown.y;
  }

  void standAtEachFigure(int mount, const std::string& shown);
  void standBesideAndUnderFigures(int mount);
  /// The player comes into the harbour from the market, on foot or riding: the figure stands
  /// beside Hourglass Keeper Wen, not over her, and her plate and Courier Tamsin's are read, clear
  /// of it.
  void arriveInTheHarbour(int mount, const std::string& shown) {
    auto record = TestModel::newPlayer();
    record->MountLevel = mount;
    enter(record);
    Global::sceneMgr.set(make<SceneManager>());
    const auto harbour = SheetSceneData::findByPK(SceneManager::kOtherCity);
    ASSERT_TRUE(harbour);
    director()->setHallPlayerPos(
        Point{static_cast<double>(harbour->EnterPosX), static_cast<double>(harbour->EnterPosY)});
    enterCity(SceneManager::kOtherCity);
    answerCityPlayers(0);
    advance(8);
    const auto scene = director()->combatScene();
    const auto own = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(own && own->roleMC());
    Rect figure = own->roleMC()->globalBounds();
    if (own->mountRoleMC()) figure = figure.united(own->mountRoleMC()->globalBounds());
    for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      const int id = npc->npcData()->ID;
      if (id != 25 && id != 46) continue;
      SCOPED_TRACE(npc->npcData()->Name);
      ASSERT_TRUE(npc->textName());
      EXPECT_EQ(npc->textName()->alpha(), 1);
      EXPECT_TRUE(npc->textName()->globalBounds().intersection(figure).isEmpty());
      if (id == 25 && npc->roleMC()) {
        EXPECT_FALSE(figure.contains(npc->roleMC()->globalBounds().center())) << "she is seen";
      }
    }
    picture("hall-harbour-arrival-" + shown);
  }

  /// The new player, of the given sex, stands on foot in the harbour: the own name is shown within
  /// a plate's height of where its figure puts it, clear of every plate shown.
  void standOnFootInTheHarbour(int sex, Point at) {
    auto record = TestModel::newPlayer();
    record->Sex = sex;
    enter(record);
    Global::sceneMgr.set(make<SceneManager>());
    director()->setHallPlayerPos(at);
    enterCity(SceneManager::kOtherCity);
    answerCityPlayers(0);
    advance(8);
    const auto scene = director()->combatScene();
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure && figure->unitTitle());
    const auto& name = figure->unitTitle();
    EXPECT_EQ(name->alpha(), 1);
    const Rect shown = name->globalBounds();
    const double rise = riseOfTheOwnName();
    double plateHeight = 0;
    for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      const auto& plate = npc->textName();
      if (!plate || plate->alpha() <= 0) continue;
      EXPECT_TRUE(plate->globalBounds().intersection(shown).isEmpty()) << npc->npcData()->Name;
      plateHeight = plate->globalBounds().height;
    }
    EXPECT_LE(rise, plateHeight) << "the name stands over its figure";
  }
};

TEST_P(HallTour, BothCities) {
  auto record = TestModel::newPlayer();
  record->MountLevel = 3;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(3);
  director()->setHallPlayerPos(Point{400, 262});
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(12);
  advance(20);
  picture("hall-main-city");

  enterCity(SceneManager::kOtherCity);
  advance(8);
  picture("hall-other-city");
}

// The notices of the world and of every world scroll over the town, where no window stands, under
// the row of its buttons and over its figures' plates.
TEST_P(HallTour, AWorldNoticeOverTheTown) {
  enter();
  Global::sceneMgr.set(make<SceneManager>());
  director()->setHallPlayerPos(Point{400, 262});
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(0);
  windows()->worldNotic("Ann has found a dragon's egg in the Marches!");
  windows()->globalworldNotic("The King's War begins at dusk!");
  advance(6);
  picture("hall-world-notice");
  const auto banners = findAll<MarqueeSprite>(Global::noteSp());
  ASSERT_EQ(banners.size(), 2u);
  std::vector<std::pair<std::string, Rect>> read;
  // The town's buttons, their names drawn under their pictures, and its labels.
  const auto overlay = findAll<ui::hall::HallUI>(stage.get()).at(0);
  for (const auto& button : findAll<ui::hall::ActivityButton>(overlay)) {
    read.emplace_back("a button of the town", button->globalBounds());
  }
  for (const auto& label : findAll<GameLabel>(overlay)) {
    if (!label->text().empty()) read.emplace_back(label->text(), label->globalBounds());
  }
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(director()->combatScene()->unitLayer())) {
    if (const auto& plate = npc->textName(); plate && plate->alpha() > 0)
      read.emplace_back(npc->npcData()->Name, plate->globalBounds());
  }
  EXPECT_GT(read.size(), 5u);
  for (const auto& banner : banners) {
    for (const auto& [text, at] : read) {
      EXPECT_TRUE(banner->globalBounds().intersection(at).isEmpty()) << text;
    }
  }
}

// On foot in the harbour, where the plates of Wen, Tamsin and Sef stand close above one another:
// the player's own name stands just over the head, within a plate's height of where its figure
// puts it, the knight behind Tamsin and the mage before Wen, whose plate is read beside the name.
TEST_P(HallTour, OnFootInTheHarbour) {
  standOnFootInTheHarbour(0, Point{560, 262});
  picture("hall-on-foot-knight");
}

TEST_P(HallTour, OnFootInTheHarbourBeforeWen) {
  standOnFootInTheHarbour(1, Point{350, 272});
  picture("hall-on-foot-mage");
  const auto figures = findAll<ui::hall::NPCSceneUnit>(director()->combatScene()->unitLayer());
  const auto wen = std::ranges::find_if(
      figures, [](const auto& npc) { return npc->npcData() && npc->npcData()->ID == 25; });
  ASSERT_TRUE(wen != figures.end() && (*wen)->textName());
  EXPECT_EQ((*wen)->textName()->alpha(), 1) << "Wen's plate is read";
}

// Between Wen and Tamsin at the foot of the stairs, Wen's plate swaying over the edge of the name's
// room as the name stands under Tamsin's: the name stays where it stands, frame after frame, where
// it went up over Wen's plate and down again a few times a second.
TEST_P(HallTour, OnFootAtTheFootOfTheStairs) {
  standOnFootInTheHarbour(0, Point{450, 250});
  double lowest = riseOfTheOwnName();
  double highest = lowest;
  for (int frame = 0; frame < 60; ++frame) {
    advance(1.0 / 30);
    lowest = std::min(lowest, riseOfTheOwnName());
    highest = std::max(highest, riseOfTheOwnName());
  }
  EXPECT_LE(highest - lowest, 3) << "the name stands still";
  picture("hall-on-foot-by-the-stairs");
}

// Behind Tamsin, below Sef's plate: the name stands just over the head, under Tamsin's plate, the
// plate of the nearest figure, where it went up over Sef's, some 50 units over its place.
TEST_P(HallTour, OnFootBehindTamsinBelowSefsPlate) {
  standOnFootInTheHarbour(0, Point{510, 250});
  picture("hall-on-foot-behind-tamsin");
}

// The highest mounts: the small hart, the lion, and the three that fly, each rider's name and title
// just over its head.
TEST_P(HallTour, RidersOfTheHighestMounts) {
  auto record = TestModel::newPlayer();
  record->MountLevel = 14;
  record->DesignationId = 1;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(3);
  director()->setHallPlayerPos(Point{400, 262});
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(15, {10, 12, 13, 15, 11});
  advance(20);
  picture("hall-high-mounts");
}

// Where the guide's walk to the scout ends: the scout and the map beside him, both with their
// plates.
TEST_P(HallTour, ByTheMapOfTheRealm) {
  enter(TestModel::newPlayer());
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(3);
  director()->setHallPlayerPos(Point{1700, 255});
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(0);
  advance(8);
  picture("hall-by-the-map");
}

// Back in town after the first fight, where the map was left: the guide's step at the Quest
// button, which walks to Elder Maren, the word under the button still read.
TEST_P(HallTour, TheGuideAtTheQuestButton) {
  auto record = TestModel::newPlayer();
  record->MaxNormalDungeonId = 1;
  record->NewbieGuideStep = SheetHelpData::findByActionId(13)->ID - 1;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  Global::helpMgr.set(make<ui::guide::HelpManager>());
  Common::seedRandom(3);
  director()->setHallPlayerPos(Point{1700, 255});
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(0);
  advance(8);
  picture("hall-guide-at-the-quest-button");
}

// By the scout in a crowd of walkers, where their names piled on one another and on his plate at
// 4:3: each name and plate is read whole, or left out until it is clear.
TEST_P(HallTour, ByTheMapInACrowd) {
  enter(TestModel::newPlayer());
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(5);
  director()->setHallPlayerPos(Point{1650, 255});
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(21);
  advance(30);
  picture("hall-by-the-map-crowd");
}

// Where the player stands at Merchant Tobin, with Steward Pell, Festival Crier Wynn and Host Odo
// beside him: each plate is read.
TEST_P(HallTour, ByTheMerchants) {
  auto record = TestModel::newPlayer();
  record->Level = 30;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(3);
  director()->setHallPlayerPos(Point{930, 237});
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(0);
  advance(8);
  picture("hall-by-the-merchants");
}

// A silver summons revealed where the merchants' plates stand behind it: none of the town's names
// shows through the reveal.
TEST_P(HallTour, ASummonsRevealedOverTheMerchants) {
  WindowTable::provide<ui::gamble::GamebleParter>(WindowIds::WINDOW_GAMEBLEPARTNER);
  auto record = TestModel::newPlayer();
  record->Level = 30;
  record->Money = 120'000;
  record->GambleFreeTimes = 3;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  Common::seedRandom(3);
  director()->setHallPlayerPos(Point{930, 237});
  enterCity(SceneManager::kMainCity);
  answerCityPlayers(6);
  advance(8);
  windows()->open(WindowIds::WINDOW_GAMEBLEPARTNER);
  advance(1);
  for (const auto& card : findAll<ui::gamble::GamebleParterCell>(frame)) {
    if (card->model() && card->model()->type() == 1) tap(card->button());
  }
  advance(0.5);
  const auto window = findAll<ui::gamble::GamebleParter>(frame).at(0);
  for (const auto& cell : refCast<ui::gamble::DetailsContent>(window->page())->buttons()) {
    if (cell->option()->arg() == 0) tap(cell->button());
  }
  server.take<request::GambleParnter>().reply(
      0, RecordList<ResourceDB>{ResourceDB::create(7, 1, 2011)}, 0, 2, 2, 0);
  advance(1.2);
  picture("hall-summons-opening");
  advance(6);
  picture("hall-summons-revealed");
}

// The gift for time online, claimed on foot from Hourglass Keeper Wen where the walk to her ends:
// the toast that tells it stands clear of every plate shown, hers included.
TEST_P(HallTour, TheOnlineGiftToldAtWen) {
  enter(TestModel::newPlayer());
  Global::sceneMgr.set(make<SceneManager>());
  const auto wen = SheetNPCData::findByPK(25);
  ASSERT_TRUE(wen);
  director()->setHallPlayerPos(Point{static_cast<double>(wen->PosX), wen->PosY + 15.0});
  enterCity(SceneManager::kOtherCity);
  answerCityPlayers(0);
  advance(8);
  server.push().UpdateOnlineReward(1, now() - 1);
  Global::activityMgr()->getOnlineReward();
  server.take<request::GetOnlineReward>().reply(0, 2, now() + 600);
  // The model tells its toast to the host, which shows it as the game's host does.
  const auto told = host->takeShown();
  ASSERT_EQ(told.size(), 1u);
  ASSERT_TRUE(told[0].starts_with("toast 00ff00 "));
  Global::windowMgr()->showMsg(told[0].substr(13), Notices::green);
  advance(0.4);
  const auto toasts = findAll<TextPopupPane>(stage.get());
  ASSERT_EQ(toasts.size(), 1u);
  const Rect toast = toasts[0]->globalBounds();
  bool hersRead = false;
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(director()->combatScene()->unitLayer())) {
    const auto& plate = npc->textName();
    if (!plate || !plate->visible() || plate->alpha() <= 0) continue;
    EXPECT_TRUE(plate->globalBounds().intersection(toast).isEmpty()) << npc->npcData()->Name;
    hersRead = hersRead || npc->npcData()->ID == wen->ID;
  }
  EXPECT_TRUE(hersRead) << "Wen's plate is read";
  picture("hall-online-gift-told");
}

// Probe: the own name and the plates at each figure's stand, on foot and riding.
/// The figures by whose plates the player's own name was met standing where it did not belong, on
/// foot and riding: the town's host, recruiter, steward, elder, merchant and scribe, and the
/// harbour's caravan master and hourglass keeper.
struct Stand {
  int npc;
  const char* picture;
};
constexpr Stand kStands[] = {{40, "odo"},   {48, "hale"},   {28, "pell"}, {7, "maren"},
                             {12, "tobin"}, {47, "wendel"}, {17, "sef"},  {25, "wen"}};

/// At each figure's stand, where a walk to it ends: the player's own name stands no higher than
/// where its figure puts it and clear of its own head, every plate shown is clear of it, and the
/// plate of the figure stood at is read whole, over that figure.
void HallTour::standAtEachFigure(int mount, const std::string& shown) {
  auto record = TestModel::newPlayer();
  record->MountLevel = mount;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  int city = 0;
  for (const auto& [id, name] : kStands) {
    SCOPED_TRACE(name);
    const auto npc = SheetNPCData::findByPK(id);
    ASSERT_TRUE(npc);
    const Point stand{static_cast<double>(npc->PosX), npc->PosY + 15.0};
    if (npc->SceneId != city) {
      city = npc->SceneId;
      director()->setHallPlayerPos(stand);
      enterCity(city);
      if (city == SceneManager::kMainCity) answerCityPlayers(0);
    }
    const auto scene = director()->combatScene();
    scene->playerRole()->moveMgr()->Teleport(stand);
    advance(4);
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure && figure->unitTitle());
    const auto& own = figure->unitTitle();
    EXPECT_EQ(own->alpha(), 1);
    const Rect ownAt = own->globalBounds();
    EXPECT_LE(riseOfTheOwnName(), 0.5) << "the name never climbs";
    double top = figure->roleMC()->globalBounds().y;
    if (figure->mountRoleMC()) top = std::min(top, figure->mountRoleMC()->globalBounds().y);
    EXPECT_LE(ownAt.bottom(), top) << "the name stands over its own head";
    for (const auto& other : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      const auto& plate = other->textName();
      if (!plate || !plate->visible()) continue;
      const Rect plateAt = plate->globalBounds();
      if (plate->alpha() > 0) {
        EXPECT_TRUE(plateAt.intersection(ownAt).isEmpty()) << other->npcData()->Name;
      }
      if (other->npcData()->ID != id) continue;
      EXPECT_EQ(plate->alpha(), 1) << "the plate of the figure stood at is read";
      EXPECT_TRUE(plateAt.intersection(ownAt).isEmpty());
      const double at = other->localToGlobal({0, 0}).x;
      EXPECT_TRUE(at > plateAt.x && at < plateAt.right()) << "the plate stands over its figure";
    }
    picture("hall-own-name-" + shown + "-" + name);
  }
}

// On foot, where the name stood lifted over a plate that it only grazed, hiding it, at the
// merchant's, the scribe's, the caravan master's and the hourglass keeper's.
TEST_P(HallTour, TheOwnNameOnFootAtEachFigure) {
  standAtEachFigure(0, "on-foot");
}

// Riding, where the name stood 30 to 90 units over the head, lifted over the plate of the figure
// beside, which then read as its owner.
TEST_P(HallTour, TheOwnNameRidingAtEachFigure) {
  standAtEachFigure(4, "riding");
}

TEST_P(HallTour, TheHarbourAsThePlayerArrivesOnFoot) {
  arriveInTheHarbour(0, "on-foot");
}

TEST_P(HallTour, TheHarbourAsThePlayerArrivesRiding) {
  arriveInTheHarbour(4, "riding");
}

/// A place by a figure, `across` and `down` from its feet, and the figure whose plate rises over
/// the player's own name there, on foot and riding (0 for none), each with at most how far, in the
/// figure's units. Not all are held riding (`heldRiding`).
struct NamePlace {
  int npc;
  double across;
  double down;
  int onFoot;
  double onFootAtMost;
  int riding;
  double ridingAtMost;
  bool heldRiding = true;
};
// Under each figure, where a walk to it ends: on foot no plate rises; riding, the name over the
// rider's head stands where that figure's plate is, which rises over it, and a plate beside that it
// then meets slides along its line out of the way (the host's beside the merchant). Beside
// figures, where the plate of the one beside rose over the name on foot (the steward's 41 units
// beside the merchant, the host's 51 by the gem cutter, the arena master's by the goldsmith) and
// was then left out under the plate of the figure stood at: the name takes its place and that plate
// slides along its line out of its way. Behind a figure, between two, there is no such place, and
// the plate of the figure in front rises: the scout's behind him by the mystic trader, the herald's
// behind her by the scribe, the courier's behind her by the caravan master. Riding right behind the
// steward, by the crier, the steward's plate stands under the rider's name and gives way: not held.
constexpr NamePlace kNamePlaces[] = {
    // The market.
    {7, 0, 15, 0, 0, 7, 30},
    {12, 0, 15, 0, 0, 12, 30},
    {28, 0, 15, 0, 0, 28, 30},
    {40, 0, 15, 0, 0, 40, 30},
    {9, 0, 15, 0, 0, 9, 30},
    {45, 0, 15, 0, 0, 45, 30},
    {47, 0, 15, 0, 0, 47, 30},
    {13, 0, 15, 0, 0, 13, 30},
    {12, -40, 15, 0, 0, 12, 30},
    {12, 40, 15, 0, 0, 12, 30},
    {27, 40, 15, 0, 0, 27, 30, false},
    {8, -60, 15, 0, 0, 0, 0},
    {45, 40, 15, 0, 0, 45, 30},
    {11, -40, 15, 9, 30, 9, 55},
    {47, -40, 15, 14, 38, 14, 65},
    // The harbour.
    {17, 0, 15, 0, 0, 17, 30},
    {25, 0, 15, 0, 0, 25, 30},
    {46, 0, 15, 0, 0, 46, 30},
    {25, 60, 15, 0, 0, 0, 0},
    {17, -40, 15, 46, 40, 17, 32},
};

/// At each place: the plate named rises, by no more than its bound, and no other; every plate read
/// where the player's name is not shown is read with it, still over its figure, and clear of the
/// name, which never climbs.
void HallTour::standBesideAndUnderFigures(int mount) {
  auto record = TestModel::newPlayer();
  record->MountLevel = mount;
  record->DesignationId = 1;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
  int city = 0;
  for (const auto& [id, across, down, onFoot, onFootAtMost, riding, ridingAtMost, heldRiding] :
       kNamePlaces) {
    if (mount > 1 && !heldRiding) continue;
    const int rises = mount > 1 ? riding : onFoot;
    const double atMost = mount > 1 ? ridingAtMost : onFootAtMost;
    const auto npc = SheetNPCData::findByPK(id);
    ASSERT_TRUE(npc);
    SCOPED_TRACE(fmt::format("{} {:+} {:+}", npc->Name, across, down));
    const Point at{npc->PosX + across, npc->PosY + down};
    if (npc->SceneId != city) {
      city = npc->SceneId;
      director()->setHallPlayerPos(at);
      enterCity(city);
      if (city == SceneManager::kMainCity) answerCityPlayers(0);
    }
    const auto scene = director()->combatScene();
    scene->playerRole()->moveMgr()->Teleport(at);
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure && figure->unitTitle());
    const auto& own = figure->unitTitle();
    own->setVisible(false);
    advance(3);
    const auto figures = findAll<ui::hall::NPCSceneUnit>(scene->unitLayer());
    std::vector<int> readWithout;
    for (const auto& other : figures) {
      if (other->textName() && other->textName()->alpha() > 0)
        readWithout.push_back(other->npcData()->ID);
    }
    own->setVisible(true);
    advance(1);
    EXPECT_EQ(own->alpha(), 1);
    EXPECT_LE(riseOfTheOwnName(), 0.5) << "the name never climbs";
    const Rect ownAt = own->globalBounds();
    for (const auto& other : figures) {
      const auto& plate = other->textName();
      if (!plate) continue;
      const int which = other->npcData()->ID;
      SCOPED_TRACE(other->npcData()->Name);
      const double risen = -150 - plate->y();
      if (which == rises) {
        EXPECT_GT(risen, 0);
        EXPECT_LE(risen, atMost);
      } else {
        EXPECT_NEAR(risen, 0, 0.01) << "only the plate named rises";
      }
      if (std::ranges::find(readWithout, which) == readWithout.end()) continue;
      const Rect plateAt = plate->globalBounds();
      // A plate that the camera has carried off the screen meanwhile is left out for that.
      if (plate->alpha() == 0 && plateAt.x >= 0 && plateAt.right() <= 800) {
        // Of two plates that meet, with the room that one left out needs to come back, the one
        // nearer the player's figure is read.
        const Rect room = Rect::fromEdges(plateAt.x - 10, plateAt.y - 6, plateAt.right() + 10,
                                          plateAt.bottom() + 6);
        EXPECT_TRUE(std::ranges::any_of(figures, [&](const auto& read) {
          const auto& by = read->textName();
          return by && by != plate && by->alpha() > 0 &&
                 !by->globalBounds().intersection(room).isEmpty();
        })) << "the player's name hides no plate";
      }
      if (plate->alpha() == 0) continue;
      EXPECT_TRUE(plateAt.intersection(ownAt).isEmpty());
      // One slid onto the screen at its edge may stand beside its figure there.
      if (plateAt.x < 5 || plateAt.right() > 795) continue;
      const double feet = other->localToGlobal({0, 0}).x;
      EXPECT_TRUE(feet > plateAt.x && feet < plateAt.right()) << "the plate stands over its figure";
    }
  }
}

TEST_P(HallTour, WhichPlateRisesOverTheOwnNameOnFoot) {
  standBesideAndUnderFigures(0);
}

TEST_P(HallTour, WhichPlateRisesOverTheOwnNameRiding) {
  standBesideAndUnderFigures(4);
}

INSTANTIATE_TEST_SUITE_P(Screens, HallTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
