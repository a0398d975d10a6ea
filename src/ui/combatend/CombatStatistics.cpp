/*
 * Copies the fight's time and damage entries once, then draws one side at a time from that copy.
 * Without tabs side 1 is shown at once; with them the tab bar picks the side through changeIndex.
 * Both paths meet in showSide, which filters the entries by camp, sums their damage and fits the
 * existing rows to the result, so switching sides needs no new reading of the tally.
 */
#include "ui/combatend/CombatStatistics.h"

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/combatend/DamageDetailCell.h"
#include "ui/combatend/FightFacts.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::combatend {
namespace {

constexpr double rowsX = 50;
// Five rows, 57 apart, fill the panel from just under the heads to just above its frame.
constexpr double rowsY = 88;
constexpr double rowGap = 57;
constexpr double panelHeight = 383;
/// With the tabs, which stand under the rows inside the panel.
constexpr double tabbedHeight = 427;
// Works out at 381, which is 46 above the bottom of the tabbed panel.
constexpr double tabsY = tabbedHeight - 46;
constexpr Rgb yellow = 0xFFDE00;
constexpr Rgb red = 0xFF3C3C;

}  // namespace

CombatStatistics::CombatStatistics() = default;
CombatStatistics::~CombatStatistics() = default;

// Arena and team ladder fights and the three replay kinds show both sides; any other kind falls to
// the single list of side 1.
bool CombatStatistics::hasSides(int sceneType) {
  switch (sceneType) {
    case Enums::SceneType_Arena:
    case Enums::SceneType_ArenaVideo:
    case Enums::SceneType_Ladderteam:
    case Enums::SceneType_LadderVideo:
    case Enums::SceneType_KingCombatVideo:
      return true;
    default:
      return false;
  }
}

void CombatStatistics::onCreate() {
  Sprite::onCreate();
  sceneType_ = currentSceneType();
  // Without a tally the time stays 0 and the entries stay empty, so the panel opens with its heads
  // and no rows.
  if (const auto tally = currentTally()) {
    time_ = tally->combatTimes;
    entries_ = tally->damageList();
  }
  const bool sides = hasSides(sceneType_);
  const auto panel = Res::getScale9Image("ui/ui", "challenge_level_bg");
  panel->place({.width = Width, .height = sides ? tabbedHeight : panelHeight});
  addChild(panel);
  const auto plate = Res::getScale9Image("ui/ui", "title_bg");
  plate->place({.x = Width / 2 - 110, .y = 8, .width = 220, .height = 36});
  addChild(plate);
  add<GameLabel>({.x = 0, .y = 16, .width = Width}, Lang::Arena_FightStatistics(),
                 LabelStyle{.color = red, .size = 18, .align = TextAlign::Center});

  const auto close = add<GameImageButton>({.x = -18, .y = -12});
  close->setUrl("images/quit");
  WayOut::mark(*close);
  close->on(Event::Triggered, this,
            [this] { Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true); });

  const LabelStyle head{.color = yellow, .size = 14};
  // Left blank here, because its text depends on the side and is set by showSide.
  sideLabel_ = add<GameLabel>({.x = rowsX, .y = 62}, "", head);
  // Each head over its column, the bracket's two halves a space apart as in the rows.
  using Row = DamageDetailCell;
  add<GameLabel>({.x = rowsX + Row::TotalX, .y = 62}, Lang::Total_Damage(), head);
  add<GameLabel>(
      {.x = rowsX + Row::PerSecondX, .y = 62, .width = Row::PerSecondRight - Row::PerSecondX},
      "(" + Lang::Second_Injury(),
      LabelStyle{.color = yellow, .size = 14, .align = TextAlign::Right});
  add<GameLabel>({.x = rowsX + Row::ShareX, .y = 62}, Lang::Injury_Pre() + ")", head);

  if (sides) {
    // tabs_ is assigned before the bar gets its data, so a changeIndex call from then on already
    // finds it and showSide picks the wording for two sides.
    tabs_ = add<GameTabBar>({.x = Width / 2 - 110, .y = tabsY}, this);
    tabs_->setDataProvider(std::vector<Value>{Lang::Offensive(), Lang::Defense()});
    tabs_->setGap(8);
  } else {
    showSide(1);
  }
}

void CombatStatistics::changeIndex(int oldIndex, int nowIndex) {
  // Tabs count from 0 and camps from 1: tab 0 shows side 1, the offence, and tab 1 shows side 2.
  // Choosing the tab already open changes nothing, so its counters don't run again.
  if (oldIndex != nowIndex) showSide(nowIndex + 1);
}

void CombatStatistics::showSide(int side) {
  side_ = side;
  if (side == 2) {
    sideLabel_->setText(Lang::Defense_Injury());
  } else {
    sideLabel_->setText(tabs_ ? Lang::Offensive_Injury() : Lang::Mine_Injury());
  }
  std::vector<Ref<DamageValueRole>> shown;
  int total = 0;
  // The first pass finds the side's entries and their full sum before any row is touched, because
  // a row's share needs the final total. Damages of 300 and 100 give 400, and so shares of 75% and
  // 25%.
  for (const auto& entry : entries_) {
    if (entry->combatCamp != side) continue;
    shown.push_back(entry);
    total = wrappingAdd(total, entry->damages);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Rows are kept from one side to the next, and a new one is made only when the side has more
    // heroes than there are rows.
    if (i == rows_.size()) {
      rows_.push_back(add<DamageDetailCell>(
          {.x = rowsX, .y = rowsY + rowGap * static_cast<double>(i)}, time_, total));
    }
    // The total goes in before the data, since setData may fill the row at once and work out the
    // share from it.
    rows_[i]->setTotalDamages(total);
    rows_[i]->setData(shown[i]);
  }
  // Going from five heroes to three takes the last two rows off the display and disposes of them
  // before their references are dropped.
  while (rows_.size() > shown.size()) {
    rows_.back()->removeFromParent();
    rows_.back()->dispose();
    rows_.pop_back();
  }
}

void CombatStatistics::onDispose() {
  rows_.clear();
  entries_.clear();
  Sprite::onDispose();
}

}  // namespace pelor::ui::combatend
