/*
 * Builds the mines' window and links its tabs and buttons to the manager. A tab chosen by the
 * player asks the manager for the first page of that area; the manager's news of an area comes
 * back through onArea, which selects the matching tab. That selection runs through changeIndex as
 * well, so announcedTab_ marks it beforehand and keeps it from sending a second request. News of
 * the player's own mines switches the picture of one button and its thief badge.
 */
#include "ui/mines/MineralLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/MineralResDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/mines/MineFacts.h"
#include "ui/mines/MineralContent.h"
#include "ui/mines/MineralListPane.h"
#include "ui/mines/MineralMsgPane.h"
#include "ui/mines/MineralRulePane.h"
#include "ui/mines/MineralStealPane.h"
#include "ui/mines/MyMineralPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::mines {
namespace {

constexpr int areas = 3;
constexpr double panelWidth = 270;
constexpr double panelHeight = 60;

}  // namespace

MineralLayer::MineralLayer() : GameWindows(800, Enums::fullHeight) {}

MineralLayer::~MineralLayer() = default;

void MineralLayer::initialize() {
  const double height = Enums::fullHeight;
  // Centred, but clear of the strip below where the screen is short.
  const double below = MineralListPane::Height + 20 + MineralContent::LowestNode;
  // The two bounds meet at a height of 480. At 600 the centred 75 is less than 135 and wins; at
  // 460 the centre would be 5, but the strip needs -5, so the mines move up.
  content_ =
      add<MineralContent>({.y = std::min((height - MineralContent::Height) / 2, height - below)});
  strip_ = add<MineralListPane>({.x = 10, .y = height - MineralListPane::Height - 10});

  GameWindows::initialize();
  const auto mines = Global::mineralMgr();
  mines->getSelfMineralInfo();
  titalTabs()->setPosition(490, height - 60);
  titalTabs()->setDataProvider(std::vector<Value>{
      Lang::Mineral_Partition1(), Lang::Mineral_Partition2(), Lang::Mineral_Partition3()});

  // Only a backdrop for the two text buttons, hence not touchable.
  addChild({.x = 20, .y = 10, .width = panelWidth, .height = panelHeight, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"))
      ->setAlpha(0.6);
  add<GameButton>({.x = 30, .y = 20, .width = 120}, Lang::Mineral_MsgTitle())
      ->on(Event::Triggered, this, &MineralLayer::openLog);
  add<GameButton>({.x = 160, .y = 20, .width = 120}, Lang::Arena_Rules())
      ->on(Event::Triggered, this, &MineralLayer::openRules);
  // The three picture buttons differ in place, picture and action alone; the button is returned
  // because myMines_ has to be kept for later changes.
  const auto image = [this](double x, const std::string& url, void (MineralLayer::*action)()) {
    const auto button = add<GameImageButton>({.x = x, .y = 6});
    button->setUrl(url);
    button->on(Event::Triggered, this, action);
    return button;
  };
  image(310, "mineral/found_mineral", &MineralLayer::search);
  myMines_ = image(390, "mineral/unoccupied", &MineralLayer::openMyMines);
  image(470, "mineral/steal", &MineralLayer::openSteals);

  mines->on(GameEvent::UPDATE_MYMINERALINFO, this, &MineralLayer::onMyMines);
  mines->on(GameEvent::UPDATE_CURRENTTYPE, this, &MineralLayer::onArea);
  // Sets the button and badge from what the manager holds now; later changes come by the event.
  onMyMines();
}

// Selecting the tab that is already selected counts as no change. This is why a refused request
// must put the old tab back before the refused one can be tapped again.
bool MineralLayer::checkIndex(int oldIndex, int nowIndex) {
  return oldIndex != nowIndex;
}

// Tabs count from 0 and areas from 1, so the third tab, index 2, asks for page 0 of area 3. The
// exchange clears the mark whether or not it matches, so one announcement can silence one change
// at most.
void MineralLayer::changeIndex(int /*oldIndex*/, int nowIndex) {
  // The manager has turned to that area already, with the page that it wants shown.
  if (std::exchange(announcedTab_, -1) == nowIndex) return;
  // Refused, the area shown stays, and so does its tab: a tap on this one then asks again.
  Global::mineralMgr()->getMineralInfoByIndex(0, nowIndex + 1,
                                              {this, [this, nowIndex] {
                                                 // The player may have chosen another tab while the
                                                 // answer was on its way. If tab 1 is refused when
                                                 // tab 2 is already selected, the newer choice stays.
                                                 if (titalTabs()->selectedIndex() == nowIndex)
                                                   selectShownArea();
                                               }});
}

// News without a number gives area 0, which selectShownArea turns into tab -1 and ignores.
void MineralLayer::onArea(Event& event) {
  shownArea_ = event.data().valueOr(0);
  selectShownArea();
}

void MineralLayer::selectShownArea() {
  const int tab = shownArea_ - 1;
  // The tab already selected must leave here as well: no change would follow to use up the mark,
  // and it would swallow a later tap on that tab.
  if (tab < 0 || tab >= areas || tab == titalTabs()->selectedIndex()) return;
  // Set before the selection, because changeIndex compares the new index with it.
  announcedTab_ = tab;
  titalTabs()->setSelectedIndex(tab);
}

// Runs on each news of the own mines, so the badge is added only when missing and disposed only
// when present; repeated news of a robbed mine doesn't stack badges.
void MineralLayer::onMyMines() {
  const auto& own = Global::mineralMgr()->selfMineralInfo();
  myMines_->setUrl(own.empty() ? "mineral/unoccupied" : "mineral/occupied");
  const bool robbed =
      std::ranges::any_of(own, [](const auto& mine) { return mine && hasThief(*mine); });
  if (robbed && !badge_) {
    badge_ =
        myMines_->addChild({.x = 40, .y = -6, .touchable = false}, Res::getImage("mineral/thief"));
  } else if (!robbed && badge_) {
    badge_->dispose();
    // Cleared along with the disposal, since a null badge_ is what lets the next thief add a new
    // one.
    badge_ = nullptr;
  }
}

// Without a mine of their own, players get a message in place of the pane.
void MineralLayer::openMyMines() {
  if (Global::mineralMgr()->selfMineralInfo().empty()) {
    Global::windowMgr()->showMsg(Lang::Mineral_UnOccupiedError());
    return;
  }
  Global::windowMgr()->popUp(make<MyMineralPane>());
}

void MineralLayer::openSteals() {
  Global::windowMgr()->popUp(make<MineralStealPane>());
}

void MineralLayer::search() {
  Global::mineralMgr()->foundMineral();
}

void MineralLayer::openLog() {
  Global::windowMgr()->toopTip(make<MineralMsgPane>());
}

void MineralLayer::openRules() {
  Global::windowMgr()->toopTip(make<MineralRulePane>());
}

// The server is told before the base class tears the window down. Its answer isn't used, and
// without an rpc the notice is left out.
void MineralLayer::onDispose() {
  if (const auto rpc = Global::rpc()) rpc->LeaveMinarel().callback(this, [](int) {});
  GameWindows::onDispose();
}

}  // namespace pelor::ui::mines
