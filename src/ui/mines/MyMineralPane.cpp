/*
 * Lists the player's occupied mines on the left and shows the selected one under two tabs on the
 * right. The list's selection is the shared state: choosing another mine renames the header and
 * hands the mine to the content in place, while choosing another tab replaces the content and
 * gives it the selected mine. The fight with a thief and the jump to a page also start from the
 * selection, and do nothing if it is not a known mine.
 */
#include "ui/mines/MyMineralPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "ui/mines/MineFacts.h"
#include "ui/mines/MineraSlealInfoContent.h"
#include "ui/mines/MineralInfoContent.h"
#include "ui/mines/PageJump.h"
#include "ui/mines/SelfMineralCell.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::mines {
namespace {

constexpr double listX = 20;
constexpr double listY = 60;
constexpr double listHeight = 311;
constexpr double rightX = 220;
// 625 - 220 - 16 = 389, which leaves a margin of 16 at the right edge.
constexpr double rightWidth = MyMineralPane::Width - rightX - 16;
constexpr int infoTab = 0;

}  // namespace

MyMineralPane::MyMineralPane(Ref<MineralResDB> mine)
    : DialogFrame(Width, Height, Lang::Mineral_IsOccupied()), opened_(std::move(mine)) {}

MyMineralPane::~MyMineralPane() = default;

void MyMineralPane::onCreate() {
  DialogFrame::onCreate();
  list_ = add<GameList>(
      {.x = listX, .y = listY, .width = SelfMineralCell::Width, .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 6});
  list_->setRows<SelfMineralCell>(Global::mineralMgr()->selfMineralInfo());
  list_->on(Event::Change, this, &MyMineralPane::onSelect);
  list_->on(Event::Scroll, this, &MyMineralPane::updateHints);
  hintUp_ =
      addChild({.x = listX + SelfMineralCell::Width / 2 - 12, .y = listY - 30, .touchable = false},
               Res::getImage("images/arrowup"));
  hintDown_ = addChild({.x = listX + SelfMineralCell::Width / 2 + 12,
                        .y = listY + listHeight + 30,
                        .touchable = false},
                       Res::getImage("images/arrowup"));
  // Half a turn, in radians, makes the up arrow point down. Its x is offset by +12 where the upper
  // arrow has -12.
  hintDown_->setRotation(3.14159265358979);

  addChild({.x = rightX, .y = 48, .width = rightWidth, .height = 36},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  name_ = add<GameLabel>({.x = rightX + 12, .y = 54, .width = rightWidth - 70}, "",
                         LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18});
  jump_ = add<GameImageButton>({.x = rightX + rightWidth - 52, .y = 44});
  jump_->setUrl("mineral/checkmineral");
  jump_->on(Event::Triggered, this, &MyMineralPane::jumpToPage);

  tabs_ = add<GameTabBar>({.x = rightX + 20, .y = Height - 58}, this);
  tabs_->setDataProvider(std::vector<Value>{Lang::Mineral_Info(), Lang::Mineral_slave_info()});

  const auto& mines = list_->dataProvider();
  // The mine may be given as another object than the one listed, so a failed search by reference
  // is followed by one by ID. A mine found by neither leaves -1, which becomes row 0 if there are
  // rows; with an empty list nothing is selected.
  int index = opened_ ? mines.indexOf(opened_) : -1;
  if (opened_ && index < 0) {
    for (int i = 0; i < mines.length(); ++i) {
      const auto mine = mines.at<MineralResDB>(i);
      if (mine && mine->ID == opened_->ID) {
        index = i;
        break;
      }
    }
  }
  if (index < 0 && !mines.isEmpty()) index = 0;
  if (index >= 0) {
    list_->setSelectedIndex(index);
    list_->scrollToDisplayIndex(index);
  }
  updateHints();
}

Ref<MineralResDB> MyMineralPane::selectedMine() const {
  return list_ ? list_->selected<MineralResDB>() : nullptr;
}

// A mine without a known type leaves the old name standing, but the content is still given the
// mine. No content exists until the first tab change.
void MyMineralPane::onSelect() {
  const auto mine = selectedMine();
  if (mine) {
    if (const auto type = typeOf(*mine)) name_->setText(type->Name);
  }
  if (content_) content_->setMineralDd(mine);
}

// Staying on the same tab, such as 0 to 0, is no change; treating it as one would dispose the
// content and build it anew.
bool MyMineralPane::checkIndex(int oldIndex, int nowIndex) {
  return oldIndex != nowIndex;
}

// Any index but `infoTab` shows the slaves. The new content reads the selection itself, so it does
// not depend on a later list event to get its mine.
void MyMineralPane::changeIndex(int /*oldIndex*/, int nowIndex) {
  if (content_) content_->dispose();
  content_ = nullptr;
  if (nowIndex == infoTab) {
    const auto info = make<MineralInfoContent>();
    info->combatFun = {this, &MyMineralPane::fightThief};
    content_ = info;
  } else {
    content_ = make<MineraSlealInfoContent>();
  }
  addChild({.x = rightX, .y = 90}, content_);
  content_->setMineralDd(selectedMine());
}

// With a maximum of 200, position 0 shows the lower arrow alone, 90 both and 200 the upper one
// alone. A list too short to scroll has a maximum of 0 and shows neither.
void MyMineralPane::updateHints() {
  hintUp_->setVisible(list_->verticalScrollPosition() > 0);
  hintDown_->setVisible(list_->verticalScrollPosition() < list_->maxVerticalScrollPosition());
}

// Prepares a fight with the occupation's own heroes already chosen and opens the formation window;
// the combat scene is entered when that request is confirmed through `requestCombat`. A thief
// whose `Symbol` is set gives a message instead.
void MyMineralPane::fightThief() {
  const auto mine = selectedMine();
  if (!isKnown(mine) || !hasThief(*mine) || !mine->OccupationPlayer) return;
  if (mine->StealPlayer->Symbol) {
    Global::windowMgr()->showMsg(Lang::Mineral_isBlockError());
    return;
  }
  std::vector<int> excluded = Global::mineralMgr()->isInCombatRoleList();
  std::vector<Ref<Role>> guards;
  for (const auto& hero : mine->OccupationPlayer->RoleInfo) {
    if (!hero) continue;
    // The mine's guards count as heroes in combat, yet they are the ones to fight here, so they
    // are taken off the excluded list: {3, 5, 8} with guard 5 leaves {3, 8}.
    std::erase(excluded, hero->RoleId.value());
    guards.push_back(Global::roleMgr()->getRoleById(hero->RoleId));
  }
  const auto request =
      make<EnterCombatBase>(Enums::SceneType_BlockMineral, mine->MineralArea(), Value(mine), true);
  request->selectRole = std::move(guards);
  request->requestCombat = {this, [](const Ref<EnterCombatBase>& fight) {
                              Global::sceneMgr()->enterSceneLayer(fight);
                              return true;
                            }};
  // Must come before the move below, which empties `excluded`.
  Global::roleMgr()->setLimitRole(excluded, mine->mode->LimitRoleLevel);
  request->removeList = std::move(excluded);
  Global::windowMgr()->popUpFormation(request);
}

void MyMineralPane::jumpToPage() {
  const auto mine = selectedMine();
  if (!isKnown(mine)) return;
  turnToPageOf(mine->ID, mine->MineralArea());
  // Keeps the pane alive until the call returns, even if the window manager lets go of its own
  // reference during the removal.
  const Ref<MyMineralPane> self = this;
  Global::windowMgr()->removePopUp(self, true);
}

}  // namespace pelor::ui::mines
