/*
 * Lists the heroes and shows the chosen one with figure, score and six slots. A choice passes
 * through onSelect to listChangeHandler, which fills all the panes from the hero. A tapped slot
 * opens the window of its stone or, when empty, a picker, whose pick goes to the server; only a
 * good reply changes the bag and the hero here. The same handler then redraws the window, so it
 * must work for an unchanged hero too.
 */
#include "ui/life/LifeLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/common/RecordLists.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/LifeManager.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/life/LifeEquipIcon.h"
#include "ui/life/LifeRoleCell.h"
#include "ui/life/LifeSuit.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/heroes/NamePane.h"
#include "ui/toolkit/heroes/RoelMovieClip.h"
#include "ui/toolkit/heroes/Star.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/life/EquipLife.h"
#include "ui/toolkit/life/LifeEatList.h"
#include "ui/toolkit/life/LifeStones.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::life {
namespace {

constexpr int slotGuideAction = 151;
constexpr int gambleGuideAction = 152;
constexpr double slotsX = 470;
constexpr double slotPitch = 84;
constexpr double buttonWidth = 140;

// Passed along when a window is opened from here, naming this one as the way back.
const ReturnChain backToLife = {{WindowIds::WINDOW_LIFE}};

/// A copy: the hero manager's own order is left alone.
RecordList<Role> strongestFirst() {
  auto heroes = filterRecords(Global::roleMgr()->rolesList(),
                              [](const Role& hero) { return hero.Model != nullptr; });
  // Stable, so heroes of equal score keep the manager's order: scores 900, 1200, 900 put the 1200
  // first and leave the two 900s as they stood.
  std::ranges::stable_sort(heroes, std::greater{},
                           [](const Ref<Role>& hero) { return hero->CombatScore.value(); });
  return heroes;
}

}  // namespace

LifeLayer::LifeLayer() : GameWindows(790, 367) {}

LifeLayer::~LifeLayer() = default;

// Null until a first hero has been chosen.
Ref<Role> LifeLayer::hero() const {
  return shown_;
}

void LifeLayer::initialize() {
  const auto background = Res::getMovieClip("ui/ui", "life_bg");
  background->setTouchable(false);
  addChild({.x = 236}, background);
  list_ = add<GameList>({.x = 6, .y = 4, .width = LifeRoleCell::Width + 6, .height = 360});
  // Room above the first cell for its red mark, which the list would cut.
  list_->setLayout(VerticalLayout{.gap = 6, .padding = {.top = LifeRoleCell::MarkOverhang}});
  list_->setRows<LifeRoleCell>(strongestFirst());
  list_->on(Event::Change, this, &LifeLayer::onSelect);
  buildHero();
  buildSlots();
  buildButtons();
  // Comes last, because the handler of the choice writes to the labels, figure and slots built
  // just above.
  list_->setSelectedIndex(0);
}

void LifeLayer::buildHero() {
  figure_ = add<RoelMovieClip>({.x = 340, .y = 250, .touchable = false});
  name_ = add<NamePane>({.x = 250, .y = 16, .touchable = false});
  level_ = add<GameLabel>({.x = 250, .y = 52, .touchable = false}, "",
                          LabelStyle{.color = kWhite, .filter = FilterType::Outline});
  stars_ = add<Star>({.x = 262, .y = 262, .touchable = false}, true);
}

void LifeLayer::buildSlots() {
  for (int index = 1; index <= Role::LifeSlots; ++index) {
    // Three slots to a row: slot 5 falls in the second column of the second row, at x 470 + 84 =
    // 554 and y 16 + 84 = 100.
    const auto icon = add<LifeEquipIcon>(
        {.x = slotsX + ((index - 1) % 3) * slotPitch, .y = 16 + ((index - 1) / 3) * slotPitch},
        index);
    icon->slotTapped = {this, &LifeLayer::iconClickFun};
    // Slots count from 1, the array from 0.
    slots_[index - 1] = icon;
  }
  offerToGuide(slots_[0], {slotGuideAction});
  // Beside the score, below the slots: to their right it lay over the third column.
  suit_ = add<LifeSuit>({.x = 676, .y = 190});
  suit_->on(Event::Triggered, this, [this] {
    // Reads the hero at the tap, so the tip belongs to whoever is shown by then.
    if (shown_) Global::windowMgr()->toopTip(make<LifeSuitToopTip>(shown_));
  });
  power_ = add<TitleLabel>({.x = slotsX, .y = 196, .touchable = false}, Lang::Arena_Capacity(),
                           std::string());
  add<ResIconLabel>({.x = slotsX, .y = 226},
                    ResourceAmount{.type = Enums::eResourceType_Integration})
      ->addEventHandler();
}

void LifeLayer::buildButtons() {
  const std::array<std::pair<std::string, int>, 3> ways{{
      {Lang::Life_bag_btb(), WindowIds::WINDOW_LIFEBAG},
      {Lang::Life_Exchange(), WindowIds::WINDOW_SHOP_LIFE},
      {Lang::Life_Get_btn(), WindowIds::WINDOW_LIFEGAMEBLE},
  }};
  // The buttons start at x 250, 426 and 602; the last ends at 742, within the window's 790.
  double x = 250;
  for (const auto& [label, window] : ways) {
    const auto button = add<GameButton>({.x = x, .y = 312}, label);
    button->setWidth(buttonWidth);
    // Copies the window's number, since the table of ways is gone by the time of a tap.
    button->on(Event::Triggered, this,
               [window] { Global::windowMgr()->openOrSayClosed(window, {}, backToLife); });
    if (window == WindowIds::WINDOW_LIFEGAMEBLE) offerToGuide(button, {gambleGuideAction});
    x += buttonWidth + 36;
  }
}

void LifeLayer::onSelect() {
  // The chosen hero stays chosen: a tap on it again picks no other.
  if (list_->selectedIndex() < 0 && shown_) return list_->setSelectedItem(shown_);
  listChangeHandler();
}

// Also called after a stone was changed or put on, when the hero is the same but its score may
// differ, so it reads everything again. With nothing chosen the panes keep what they show.
void LifeLayer::listChangeHandler() {
  const auto chosen = list_ ? list_->selected<Role>() : nullptr;
  if (!chosen) return;
  shown_ = chosen;
  name_->setRole(shown_);
  figure_->setRole(shown_);
  level_->setText("Lv." + std::to_string(shown_->Level.value()));
  stars_->setCount(shown_->StarLevel);
  suit_->setRole(shown_);
  for (const auto& slot : slots_) slot->setRole(shown_);
  power_->setValue(shown_->CombatScore);
  list_->updateAllItems();
}

void LifeLayer::iconClickFun(int index, const Ref<LifeDB>& life) {
  if (!shown_) return;
  // A worn stone opens with its hero, and the callback ignores the stone it gets, since the whole
  // window is redrawn.
  if (life) {
    return Global::windowMgr()->toopTip(make<EquipLife>(
        life, shown_, Callback<void(const Ref<LifeDB>&)>(this, [this] { listChangeHandler(); })));
  }
  // Asks first, so that a picker never opens with nothing to offer for the slot.
  if (!Global::lifeMgr()->checkBagHaveLifeByindex(index))
    return Global::windowMgr()->showMsg(Lang::Life_error1());
  // Kept so that the reply can close the very picker that the stone came from.
  picker_ = make<LifeEatList>(nullptr, LifeEatList::Equip, index);
  picker_->callFun = {this, &LifeLayer::eatListCallBack};
  Global::windowMgr()->toopTip(picker_);
}

void LifeLayer::eatListCallBack(const RecordList<LifeDB>& list) {
  auto& asking = stoneRequest();
  // One stone request at a time: a pick made while another is under way is dropped.
  if (asking.request.isBusy() || list.empty() || !shown_) return;
  // Held for the reply: the player may choose another hero meanwhile, but the stone belongs to the
  // one it was sent for.
  const auto hero = shown_;
  const auto stone = list.front();
  // The check below also stops when the slot of the stone's EquipType has been filled since the
  // picker opened.
  const int place = Global::lifeMgr()->getIndexByLifeDB(stone);
  // A stone that the bag no longer holds names no place to the server.
  if (place < 0 || !stone->Model || hero->foundLifeByIndex(stone->Model->EquipType)) return;
  const auto shownPicker = picker_;
  asking.eaten.clear();
  asking.request.hold(Global::rpc()->EquipLife(hero->RoleId, place, stone->Id))
      .callback(this, [this, hero, stone, shownPicker](int result) {
        // A refusal changes nothing and leaves the picker open for another pick.
        if (result != 0) return;
        if (shownPicker) Global::windowMgr()->removePopUp(shownPicker, true);
        // If a newer picker has been opened since, it is not forgotten.
        if (picker_ == shownPicker) picker_ = nullptr;
        // The hero and the bag are updated even when this window has closed; only the redrawing
        // needs it.
        Global::lifeMgr()->roleEquipLife(hero, stone);
        if (!isDisposed()) listChangeHandler();
      });
}

void LifeLayer::onDispose() {
  picker_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::life
