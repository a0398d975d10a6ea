#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "assets/res/fle/MovieClip.h"
#include "assets/storage/provider/Settings.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/Player.h"
#include "game/services/Setting.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "tests/tour/Tour.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpArrow.h"
#include "ui/guide/HelpLabel.h"
#include "ui/guide/HelpManager.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/ActivityLayer.h"
#include "ui/hall/overlay/ActivityTimeCtlButton.h"
#include "ui/hall/overlay/HallScrollUI.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/hall/overlay/MenuSwitch.h"
#include "ui/hall/overlay/UIHeader.h"
#include "ui/recharge/VipHallButton.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/toolkit/chat/SceneChatLayer.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

/// The overlay over the town of the real client, as a veteran of the sandbox sees it.
class OverlayTour : public testing::TestWithParam<int>, public Journey {
 protected:
  OverlayTour() : Journey(GetParam()) {}

  void picture(std::string_view name) {
    wait(0.5);
    saveTourPicture(stage, name);
  }

  static Ref<ui::hall::HallScene> hall() {
    return refCast<ui::hall::HallScene>(Global::sceneMgr()->combatScene());
  }

  /// The bounds of every part that the overlay draws but its chat lines.
  static void collectDrawn(const DisplayObject& object, std::vector<Rect>& drawn) {
    if (!object.visible() || object.alpha() <= 0 || dynamic_cast<const SceneChatLayer*>(&object))
      return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object);
        sprite && sprite->numChildren()) {
      for (const auto& child : sprite->children()) collectDrawn(*child, drawn);
      return;
    }
    if (const Rect bounds = object.globalBounds(); !bounds.isEmpty()) drawn.push_back(bounds);
  }

  /// The player's own name is read where the player stands, clear of what the overlay draws.
  void expectTheOwnNameClearOfTheOverlay() {
    const auto scene = hall();
    const auto figure = scene->findUnit(scene->playerRole());
    ASSERT_TRUE(figure && figure->unitTitle());
    const auto& own = figure->unitTitle();
    EXPECT_EQ(own->alpha(), 1) << "the player's own name is shown";
    const Rect at = own->globalBounds();
    std::vector<Rect> drawn;
    collectDrawn(*scene->hallUI(), drawn);
    for (const Rect& part : drawn) {
      EXPECT_TRUE(at.intersection(part).isEmpty())
          << "the name at " << at.x << "," << at.y << " meets " << part.x << "," << part.y << " "
          << part.width << "x" << part.height;
    }
  }

  /// Lanternport's warehouse sign "SALT & SPICE" is read in full: what the overlay draws and the
  /// player's own name and title stand clear of it. The sign's box is the art's, in the units of
  /// the town's pictures, which the town's ground scales by 1.0575 and raises by 305.
  void expectTheWarehousesSignClear() {
    const auto scene = hall();
    const auto town = [&](double x, double y) {
      return scene->unitLayer()->localToGlobal(Point{x * 1.0575, y * 1.0575 - 305});
    };
    const Point from = town(signBox.x, signBox.y);
    const Point to = town(signBox.x + signBox.width, signBox.y + signBox.height);
    const Rect sign{from.x, from.y, to.x - from.x, to.y - from.y};
    std::vector<Rect> drawn;
    collectDrawn(*scene->hallUI(), drawn);
    const auto figure = refCast<HallSceneUnit>(scene->findUnit(scene->playerRole()));
    ASSERT_TRUE(figure);
    const std::array<const DisplayObject*, 2> labels = {figure->unitTitle().get(),
                                                        figure->designationImg().get()};
    for (const DisplayObject* label : labels) {
      if (label && label->visible()) drawn.push_back(label->globalBounds());
    }
    for (const Rect& part : drawn) {
      EXPECT_TRUE(sign.intersection(part).isEmpty())
          << "the sign at " << sign.x << "," << sign.y << " " << sign.width << "x" << sign.height
          << " meets " << part.x << "," << part.y << " " << part.width << "x" << part.height;
    }
    // The box is the board's as the picture shows it: the pale gold of its letters lies within
    // it, none to either side of it at their height, where the overlay leaves the town in sight.
    const Bitmap shown = stage.picture();
    const double scale = shown.width() / stage->width();
    const auto isLetter = [](Rgba pixel) {
      return pixel.red > 225 && pixel.green > 200 && pixel.blue > 120 && pixel.blue < 200;
    };
    int inside = 0;
    int outside = 0;
    for (int y = static_cast<int>((sign.y + 4) * scale); y < (sign.bottom() - 4) * scale; ++y) {
      for (int x = static_cast<int>((sign.x - 60) * scale); x < (sign.right() + 60) * scale; ++x) {
        const Point at{x / scale, y / scale};
        if (x < 0 || x >= shown.width() || !isLetter(shown.pixel(x, y))) continue;
        if (sign.contains(at)) {
          ++inside;
        } else if (std::ranges::none_of(drawn,
                                        [&](const Rect& part) { return part.contains(at); })) {
          ++outside;
        }
      }
    }
    EXPECT_GT(inside, 0) << "no letters within the sign's box";
    EXPECT_EQ(outside, 0) << "the sign's letters run out of its box (" << inside << " within)";
  }

  // The sign's board in sample/art/hall/lanternport.svg.
  static constexpr Rect signBox{420, 268, 150, 30};
};

TEST_P(OverlayTour, OverTheTown) {
  enterAsVeteran();
  wait(3);
  picture("hall-overlay");
  tapPicture("hall/menu2");
  picture("hall-menu");
  tapPicture("hall/30");
  picture("hall-notice");
  tap("Got it");
  tapPicture("hall/menu1");
  tapPicture("hall/107");
  picture("hall-behind-window");
}

// At the fountain with a black market open for the two hours and more of one that opens by itself,
// whose countdown "2h" under its button is the lowest line of the column, over the end of the road
// to the harbour at 16:9, clear of its sign.
TEST_P(OverlayTour, WithABlackMarket) {
  enterAsVeteran();
  sandbox.game->act("market.open", {"7800", "101"});
  wait(3);
  picture("hall-overlay-black-market");
}

// Where the veteran's walk to the elder ends: its name stands over her plate.
TEST_P(OverlayTour, BeforeTheElder) {
  enterAsVeteran();
  wait(3);
  ASSERT_TRUE(walkToNpc(*this, 7));
  for (int i = 0; i < 50 && !WindowManager::isOen; ++i) wait(0.1);
  for (int i = 0; i < 3 && WindowManager::isOen; ++i) {
    Global::windowMgr()->closeWindow();
    wait(0.5);
  }
  wait(1);
  picture("hall-overlay-before-the-elder");
}

// Beside the caravan master of the harbour, whose warehouse bears its name below the buttons.
TEST_P(OverlayTour, InTheHarbour) {
  enterAsVeteran();
  wait(3);
  ASSERT_TRUE(walkToNpc(*this, 6));
  waitUntil(
      [&] { return hall()->hallsceneId() == SceneManager::kOtherCity && hall()->playerRole(); });
  wait(1);
  // Two strides along the quay, each to a spot on the screen.
  for (const Point spot : {Point{600, 315}, Point{740, 315}}) {
    stage.tap(hall()->unitLayer()->localToGlobal(spot));
    wait(4);
  }
  picture("hall-overlay-harbour");
  expectTheWarehousesSignClear();
}

// Before the caravan master of the harbour, where the player's name stands below the warehouse's
// sign, clear of it.
TEST_P(OverlayTour, BeforeTheCaravanMaster) {
  enterAsVeteran();
  wait(3);
  ASSERT_TRUE(walkToNpc(*this, 6));
  waitUntil(
      [&] { return hall()->hallsceneId() == SceneManager::kOtherCity && hall()->playerRole(); });
  wait(1);
  ASSERT_TRUE(walkToNpc(*this, 17));
  for (int i = 0; i < 80 && !WindowManager::isOen; ++i) wait(0.1);
  for (int i = 0; i < 3 && WindowManager::isOen; ++i) {
    Global::windowMgr()->closeWindow();
    wait(0.5);
  }
  wait(1);
  picture("hall-overlay-caravan-master");
  expectTheWarehousesSignClear();
}

// Back from the harbour through its gate, with a black market open, where the player comes into the
// fountain square by the column of buttons: the player's name is read beside them, clear of them
// and of the market's countdown.
TEST_P(OverlayTour, BackThroughTheHarbourGate) {
  enterAsVeteran();
  sandbox.game->act("market.open", {"7200", "101"});
  wait(3);
  ASSERT_TRUE(walkToNpc(*this, 6));
  waitUntil(
      [&] { return hall()->hallsceneId() == SceneManager::kOtherCity && hall()->playerRole(); });
  wait(1);
  ASSERT_TRUE(walkToNpc(*this, 16));
  waitUntil(
      [&] { return hall()->hallsceneId() == SceneManager::kMainCity && hall()->playerRole(); });
  wait(2);
  picture("hall-overlay-harbour-gate");
  expectTheOwnNameClearOfTheOverlay();
}

// The guide's step from the summons to the scout by the map, over the town where the map stands off
// the screen: the bubble's own pointer, which walks there.
TEST_P(OverlayTour, GuideToTheScout) {
  enterAsVeteran();
  wait(3);
  player()->NewbieGuideStep = SheetHelpData::findByActionId(78)->ID - 1;
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  for (const auto& npc : findAll<ui::hall::NPCSceneUnit>(stage.get())) {
    if (npc->npcData() && npc->npcData()->ID == 9) guide->TheRegistry(78, npc);
  }
  wait(1);
  picture("hall-guide-to-the-scout");
}

// The player card, opened from the head: on a desktop its social Connect stands greyed.
TEST_P(OverlayTour, PlayerCard) {
  enterAsVeteran();
  wait(3);
  tap(Ref<DisplayObject>(findAll<ui::hall::UIHeader>(stage.get()).front()->head()));
  waitFor("Gift code:");
  picture("player-card");
}

INSTANTIATE_TEST_SUITE_P(Screens, OverlayTour, testing::Values(450, 600));

/// The pixels of `part` in a picture of the stage: those that change when it is hidden.
std::vector<bool> inkOf(TestStage& stage, DisplayObject& part) {
  const Bitmap shown = stage.picture();
  part.setVisible(false);
  const Bitmap hidden = stage.picture();
  part.setVisible(true);
  std::vector<bool> ink(static_cast<std::size_t>(shown.width()) * shown.height());
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const Rgba a = shown.pixel(x, y);
      const Rgba b = hidden.pixel(x, y);
      ink[static_cast<std::size_t>(y) * shown.width() + x] =
          std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 30;
    }
  }
  return ink;
}

/// How near the ink of one part comes to the other's, in units of the stage, looked for up to
/// `upTo`: `upTo` when they stay further apart.
double inkGap(TestStage& stage, DisplayObject& one, DisplayObject& other, double upTo) {
  const auto first = inkOf(stage, one);
  const auto second = inkOf(stage, other);
  const int width = stage.picture().width();
  const int height = static_cast<int>(first.size() / width);
  const double scale = width / stage->width();
  const int reach = static_cast<int>(upTo * scale);
  int nearest = reach * reach;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!first[static_cast<std::size_t>(y) * width + x]) continue;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const int u = x + dx;
          const int v = y + dy;
          if (u < 0 || v < 0 || u >= width || v >= height || dx * dx + dy * dy >= nearest) continue;
          if (second[static_cast<std::size_t>(v) * width + u]) nearest = dx * dx + dy * dy;
        }
      }
    }
  }
  return std::sqrt(nearest) / scale;
}

/// Every button of the event column at once, over the plain ground of the tour.
TEST_P(Tour, HallOverlayEvents) {
  Settings::setInReview(false);
  sheets.add(SheetRoleLevelData{.Level = 10, .NeedExp = 100, .MaxPower = 60});
  auto ann = newPlayer();
  ann->Exp = 40;
  ann->VipLevel = 4;
  ann->Money = 123'456;
  ann->Gold = 880;
  ann->Power = 42;
  enter(ann);
  Setting::noticeTitle = "Harvest Fair";
  auto market = make<BlackMarketDB>();
  market->Time = now() + 3000;
  server.push().UpdateBlackMarket(market);
  auto shop = make<GoldShopDB>();
  shop->StartTime = now() - 60;
  shop->EndTime = now() + 86400;
  server.push().UpdateGoldShopInfo(shop);
  server.push().UpdateBannerActivitysInfo(now() - 10, now() + 9999, "Fair", "Come along");
  server.push().UpdateLoginRewardInfo(now() + 86400 * 5, 0, 0);
  data()->handle_UpdateNewMailCount(2);
  sheets.add(SheetGrowthFundRewardData{.ID = 1, .RewardLevel = 5});
  Setting::serverId = 45;
  // The column as the game builds it, with the VIP button first, whether or not a page before
  // this one started the game.
  struct VipButton {
    decltype(ui::hall::HallScrollUI::vipButtonFactory) before =
        std::exchange(ui::hall::HallScrollUI::vipButtonFactory,
                      []() -> Ref<DisplayObject> { return make<ui::recharge::VipHallButton>(); });
    ~VipButton() { ui::hall::HallScrollUI::vipButtonFactory = before; }
  } vipButton;

  const auto overlay = screen->add<ui::hall::HallUI>(800.0, static_cast<double>(GetParam()));
  overlay->init();
  advance(1);
  picture("hall-overlay-events");
  // The third column's first button stands below the strip's first, Summon: the two keep apart.
  const auto summon = findAll<ui::hall::ActivityLayer>(overlay).at(0)->buttons().at(0);
  ASSERT_EQ(summon->actionId(), WindowIds::WINDOW_GAMEBLEPARTNER);
  const auto column = findAll<ui::hall::HallScrollUI>(overlay).at(0);
  ASSERT_EQ(column->btns().size(), 8u);
  ASSERT_EQ(column->btns().front(), WindowIds::WINDOW_VIP_LAYER);
  ASSERT_EQ(column->btns().back(), WindowIds::WINDOW_GROWTHFUND);
  const auto columnButtons = findAll<ui::hall::ActivityButton>(column);
  const auto third = std::ranges::find(columnButtons, column->btns()[6],
                                       [](const auto& button) { return button->actionId(); });
  ASSERT_NE(third, columnButtons.end());
  EXPECT_GE(inkGap(stage, **third, *summon, 4), 2)
      << "the ring of the third column's first button touches Summon's word";
  tap(overlay->menu()->menuSwitch());
  advance(0.5);
  picture("hall-overlay-menu-dots");
  tap(overlay->menu()->menuSwitch());
  advance(0.5);

  // The guide's pointer to Summon lies on none of the other buttons about it.
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  player()->NewbieGuideStep = 5;
  guide->TheRegistry(6, summon->button());
  advance(1);
  picture("hall-overlay-guide-summon");
  ASSERT_TRUE(guide->pane() && guide->pane()->arrow());
  const auto arrow = guide->pane()->arrow();
  std::vector<Ref<DisplayObject>> around;
  for (const auto& button : findAll<ui::hall::ActivityLayer>(overlay).at(0)->buttons()) {
    if (button != summon) around.push_back(button);
  }
  for (const auto& button : findAll<ui::hall::ActivityButton>(column)) around.push_back(button);
  for (const auto& button : findAll<ui::hall::ActivityTimeCtlButton>(column))
    around.push_back(button);
  for (const auto& button : findAll<ui::recharge::VipHallButton>(column)) around.push_back(button);
  // At four moments of its bob.
  for (int moment = 0; moment < 4; ++moment) {
    for (const auto& button : around) {
      EXPECT_GE(inkGap(stage, *arrow, *button, 4), 2)
          << "the pointer lies on the button at " << button->globalBounds().x << ","
          << button->globalBounds().y << " at moment " << moment;
    }
    advance(0.25);
  }
  Global::helpMgr.set(nullptr);
  Setting::reset();
  Settings::reset();
}

}  // namespace
}  // namespace pelor::test
