#include "tests/tour/HallTour.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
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
#include "ui/scene/base/CommonScene.h"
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

std::optional<Rect> faceOnScreen(const ui::hall::NPCSceneUnit& npc) {
  if (!npc.roleMC() || npc.sign()) return std::nullopt;
  const Rect mark = npc.questMark() ? npc.questMark()->globalBounds() : Rect{};
  std::optional<Rect> face;
  std::function<void(const DisplayObject&)> highest = [&](const DisplayObject& part) {
    if (!part.visible() || part.alpha() <= 0) return;
    const auto* sprite = dynamic_cast<const Sprite*>(&part);
    if (sprite && sprite->numChildren()) {
      for (const auto& child : sprite->children()) highest(*child);
      return;
    }
    const Rect at = part.globalBounds();
    if (at.isEmpty() || (!mark.isEmpty() && mark.contains(at.center()))) return;
    if (!face || at.center().y < face->center().y) face = at;
  };
  highest(*npc.roleMC());
  return face;
}

bool ownNameGivesWayToAFace(const CommonScene& scene) {
  const auto figure = refCast<HallSceneUnit>(scene.findUnit(scene.playerRole()));
  if (!figure || !figure->roleMC() || !figure->unitTitle()) return false;
  if (figure->unitTitle()->alpha() > 0) return false;
  if (const auto& title = figure->designationImg(); title && title->alpha() > 0) return false;
  if (scene.playerRole()->moveMgr()->moveDirection() != MoveManager::MOVEDIRECTION_STOP)
    return false;
  const Rect name = figure->unitTitle()->globalBounds();
  const Rect drawn = figure->roleMC()->globalBounds();
  const Rect mount = figure->mountRoleMC() ? figure->mountRoleMC()->globalBounds() : Rect{};
  // A face whose middle lies well within the figure, by more than its top sways as it breathes,
  // is hidden.
  const auto hides = [&](const Rect& part, Point at) {
    return !part.isEmpty() &&
           Rect{part.x + 10, part.y + 10, part.width - 20, part.height - 20}.contains(at);
  };
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene.unitLayer())) {
    const auto face = faceOnScreen(*npc);
    if (!face || hides(drawn, face->center()) || hides(mount, face->center())) continue;
    // Across it by more than a letter's width.
    if (name.intersection(*face).width >= 8) return true;
  }
  return false;
}

HallTour::HallTour() {
  SceneManager::hallSceneFactory = [] { return Ref<CommonScene>(make<ui::hall::HallScene>()); };
  CommonScene::hallUIFactory = [](double width, double height) -> Ref<CommonSceneUI> {
    return make<ui::hall::HallUI>(width, height);
  };
}

HallTour::~HallTour() {
  SceneManager::hallSceneFactory = nullptr;
  CommonScene::hallUIFactory = nullptr;
}

void HallTour::enterCity(int city) {
  director()->handle_SceneInfoCity(city);
  const auto scene = director()->combatScene();
  if (!scene->parent()) screen->addChild(scene);
  // As the game does on entering the town, again after a city switch.
  if (const auto hall = refCast<ui::hall::HallScene>(scene)) hall->HallUIInit();
  advance(0.5);
}

void HallTour::answerCityPlayers(int count, const std::vector<int>& mounts) {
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

Ref<SceneManager> HallTour::director() const {
  return Global::sceneMgr();
}

void HallTour::enterWithATitle(const Ref<Player>& record) {
  record->DesignationId = 1;
  enter(record);
  Global::sceneMgr.set(make<SceneManager>());
}

Point HallTour::standAtTheFeetOf(const SheetNPCData& npc, int& city) {
  const Point stand{static_cast<double>(npc.PosX), npc.PosY + 15.0};
  if (npc.SceneId != city) {
    city = npc.SceneId;
    director()->setHallPlayerPos(stand);
    enterCity(city);
    if (city == SceneManager::kMainCity) answerCityPlayers(0);
  }
  director()->combatScene()->playerRole()->moveMgr()->Teleport(stand);
  return stand;
}

// Back in town after the first fight, where the map was left: the guide's step at the Quest
// button, which walks to Elder Maren, the word under the button still read. The player's own name
// under the guide's bubble gives way while the guide speaks: moved down from under it, it lay
// across its figure's face; a long one, moved its length along its line, hung over the map's sign
// with no figure under it.
void HallTour::guideAtTheQuestButton(const char* name, const std::string& shown) {
  auto record = TestModel::newPlayer();
  record->Name = name;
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
  picture(shown);
  const auto scene = director()->combatScene();
  const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
  ASSERT_TRUE(figure && figure->roleMC() && figure->unitTitle());
  const auto& label = figure->unitTitle();
  if (label->alpha() > 0) {
    const Rect at = label->globalBounds();
    const Rect drawn = figure->roleMC()->globalBounds();
    EXPECT_LE(at.bottom(), drawn.y + 12)
        << "the name stands over its figure's head, not across its face";
    EXPECT_TRUE(at.x < drawn.center().x && at.right() > drawn.center().x)
        << "the name stands over its figure, not beside it: " << at.x << " to " << at.right()
        << " over a figure at " << drawn.center().x;
  }
}

namespace {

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

TEST_P(HallTour, TheGuideAtTheQuestButton) {
  guideAtTheQuestButton("Ann", "hall-guide-at-the-quest-button");
}

TEST_P(HallTour, TheGuideAtTheQuestButtonWithALongName) {
  guideAtTheQuestButton("Ysoldabrenna", "hall-guide-at-the-quest-button-long-name");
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

// The townsfolk whose plates come under the Bind button at the screen's right, as the player walks
// so that each stands under it, the gem and mystic shops open for a while: each plate is read clear
// of the button, or gives way. Gem Cutter Ilsa's, 18 units under the button's foot, gave way for as
// long as she stood under it: it goes down onto the top of her turban. The Mystic Trader's, gone
// down, would meet Scout Corin's or Goldsmith Orla's; the Stone Sage's, which stands on his hood
// already, and Mine Foreman Gorrik's, 34 units deep, find no place: they give way there. The
// Trial Keeper's stands below the button.
TEST_P(HallTour, PlatesUnderTheBindButton) {
  auto player = TestModel::newPlayer();
  player->Level = 60;
  enter(player);
  for (const int type : {2, 5}) {
    server.push().ChangeShopState(record<MarketStateDB>([&](auto& m) {
      m.Type = type;
      m.MarketState = MarketStateDB::openForATime;
      m.MarketCloseTime = now() + 7200;
    }));
  }
  Global::sceneMgr.set(make<SceneManager>());
  Ref<ui::hall::ActivityButton> bind;
  int city = 0;
  int ilsaReadUnder = 0;
  for (const int id : {8, 11, 21, 18, 19}) {
    const auto row = SheetNPCData::findByPK(id);
    ASSERT_TRUE(row);
    SCOPED_TRACE(row->Name);
    if (row->SceneId != city) {
      city = row->SceneId;
      director()->setHallPlayerPos(Point{static_cast<double>(row->PosX), row->PosY + 20.0});
      enterCity(city);
      if (city == SceneManager::kMainCity) answerCityPlayers(0);
      advance(2);
      for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
        if (button->actionId() == WindowIds::WINDOW_BOUND_ACCOUNT) bind = button;
      }
      ASSERT_TRUE(bind);
    }
    const auto scene = director()->combatScene();
    Ref<ui::hall::NPCSceneUnit> figure;
    for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(scene->unitLayer())) {
      if (npc->npcData()->ID == id) figure = npc;
    }
    ASSERT_TRUE(figure);
    // From the middle of the screen to its right edge, the button's column over it.
    for (int across = 420; across <= 780; across += 20) {
      SCOPED_TRACE(across);
      scene->playerRole()->moveMgr()->Teleport({row->PosX - (across - 400.0), row->PosY + 20.0});
      advance(1);
      const auto& plate = figure->textName();
      ASSERT_TRUE(plate && plate->visible()) << "the shop is open";
      const Rect at = plate->globalBounds();
      const Rect button = bind->globalBounds();
      const bool under = at.right() > button.x && at.x < button.right();
      if (plate->alpha() == 0) continue;
      const Rect room{button.x - 6, button.y - 2, button.width + 12, button.height + 4};
      EXPECT_TRUE(room.intersection(at).isEmpty()) << "read clear of the button";
      const double feet = figure->localToGlobal({0, 0}).x;
      EXPECT_TRUE(at.x + 12 <= feet && feet <= at.right() - 12) << "over its figure";
      double head = at.bottom();
      for (const auto& part : figure->roleMC()->children()) {
        if (part->alpha() > 0 && !part->globalBounds().isEmpty())
          head = std::min(head, part->globalBounds().y);
      }
      EXPECT_LE(at.bottom(), head + 4 + 0.5) << "not across its face";
      if (id == 8 && under) ++ilsaReadUnder;
    }
    for (const int across : {500, 600, 700}) {
      scene->playerRole()->moveMgr()->Teleport({row->PosX - (across - 400.0), row->PosY + 20.0});
      advance(1);
      picture(fmt::format("hall-plates-under-bind-{}-{}", id, across));
    }
  }
  if (GetParam() == 450) {
    EXPECT_GT(ilsaReadUnder, 4) << "Gem Cutter Ilsa's plate is read under the button";
  }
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

INSTANTIATE_TEST_SUITE_P(Screens, HallTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
