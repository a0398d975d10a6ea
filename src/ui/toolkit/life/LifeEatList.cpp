/*
 * Lists bag stones and keeps a choice among them, either food for a stone or one stone to put on.
 * Taps and the automatic button change the shared `LifePick`, after which the rows are redrawn and
 * the gain is announced to the panel. A change of the bag goes through `update`, which starts over
 * with an empty choice. `confirm` hands a copy of the choice to `callFun`, after a question if
 * precious food is in it.
 */
#include "ui/toolkit/life/LifeEatList.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/items/LifeManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/life/LifeBussiness.h"
#include "ui/toolkit/life/LifeEatCell.h"
#include "ui/toolkit/life/LifeStones.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr int experienceStone = 2;
constexpr int ordinaryStone = 0;
/// An ordinary stone from this quality on is worth a question before it is eaten.
constexpr int preciousQuality = 4;
constexpr double listTop = 12;
constexpr double listHeight = 290;

void sortRows(RecordList<LifeDB>& rows, int mode) {
  if (mode == LifeEatList::Eat) {
    // False sorts before true, so experience stones come first, then the others, each group from
    // low quality to high. `autoAdd` takes rows from the top and so uses up the least valuable
    // first. Every stone needs a `Model` here.
    std::ranges::stable_sort(rows, std::less{}, [](const Ref<LifeDB>& stone) {
      return std::tuple(stone->Model->Type != experienceStone, stone->qualityLevel());
    });
  } else {
    // The best come first when putting on; equal ones keep the bag's order.
    std::ranges::stable_sort(rows, std::greater{}, &LifeDB::qualityLevel);
  }
}

bool holdsPrecious(const RecordList<LifeDB>& stones) {
  return std::ranges::any_of(stones, [](const Ref<LifeDB>& stone) {
    return stone->Model->Type == ordinaryStone && stone->qualityLevel() >= preciousQuality;
  });
}

}  // namespace

int eatExpOf(const RecordList<LifeDB>& stones) {
  int total = 0;
  // A sum too large for an int wraps round instead of being undefined.
  for (const auto& stone : stones) total = wrappingAdd(total, stone->eatExp());
  return total;
}

// Any `listType` other than `Eat` counts as `Equip`, which allows a single stone.
LifeEatList::LifeEatList(Ref<LifeDB> life, int listType, int selecteType)
    : SpritePane(Width, Height),
      life_(std::move(life)),
      mode_(listType == Eat ? Eat : Equip),
      slot_(selecteType),
      most_(mode_ == Eat ? 5 : 1),
      pick_(make<LifePick>()) {
  pick_->mode = mode_;
}

LifeEatList::~LifeEatList() = default;

void LifeEatList::onCreate() {
  SpritePane::onCreate();
  addChild({.width = Width, .height = Height}, Common::gameImage("life/life_list_bg"));
  list_ = add<GameList>({.x = (Width - LifeEatCell::Width) / 2,
                         .y = listTop,
                         .width = LifeEatCell::Width + 4,
                         .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 6});
  list_->setSelectable(false);
  // Every row reads this same object, so later changes to `pick_` reach them without setting the
  // argument again. It is set before `update` supplies the rows.
  list_->setArg(pick_);
  list_->setItemRendererType<LifeEatCell>();
  list_->on(Event::Triggered, this,
            [this](Event& event) { choose(event.data().valueOr(Ref<LifeDB>())); });
  update();

  std::vector<std::pair<std::string, void (LifeEatList::*)()>> buttons{
      {Lang::Life_Sure(), &LifeEatList::confirm}};
  if (mode_ == Eat) buttons.emplace_back(Lang::Life_AutoAdd(), &LifeEatList::autoAdd);
  const double width = buttons.size() == 1 ? 200 : 125;
  const double gap = 5;
  // Centres the buttons as a group: two of 125 with a gap of 5 start at (275 - 250 - 5) / 2 = 10
  // and 140, and a single one of 200 at 37.5.
  double x = (Width - width * static_cast<double>(buttons.size()) -
              gap * static_cast<double>(buttons.size() - 1)) /
             2;
  for (const auto& [label, handler] : buttons) {
    const auto button = add<GameButton>({.x = x, .y = listTop + listHeight + 8}, label);
    button->setWidth(width);
    button->on(Event::Triggered, this, [this, handler] { (this->*handler)(); });
    x += width + gap;
  }
  Global::lifeMgr()->on(GameEvent::UPDATE_LIFE, this, &LifeEatList::update);
}

const RecordList<LifeDB>& LifeEatList::chosen() const {
  return pick_->chosen;
}

void LifeEatList::update() {
  pick_->chosen.clear();
  rows_ = readableOnly(Global::lifeMgr()->getLifeListByType(slot_, life_));
  sortRows(rows_, mode_);
  if (list_) list_->setDataProvider(rows_);
  // The gain that was shown belongs to a choice that has gone.
  announce();
}

int LifeEatList::limit() const {
  // With three rows the limit is 3 even when feeding, and with none it is 0.
  return std::min(most_, static_cast<int>(rows_.size()));
}

bool LifeEatList::isFull() const {
  if (mode_ != Eat || !life_) return false;
  // Tested before a stone is added, so the last one may overshoot: with 900 of 1000, a stone of 80
  // leaves room, and a further one of 30 makes 1010, after which no more fit.
  return wrappingAdd(eatExpOf(pick_->chosen), life_->Exp) >= life_->topExp();
}

void LifeEatList::choose(const Ref<LifeDB>& stone) {
  // A stone that is not among the present rows, such as one from an earlier bag, is ignored.
  if (!stone || std::ranges::find(rows_, stone) == rows_.end()) return;
  auto& chosen = pick_->chosen;
  // Looked up before the limits are tested, so that a full choice can still be reduced.
  if (const auto found = std::ranges::find(chosen, stone); found != chosen.end()) {
    chosen.erase(found);
  } else if (static_cast<int>(chosen.size()) >= limit()) {
    return Global::windowMgr()->showMsg(Lang::Life_error());
  } else if (isFull()) {
    // Full with nothing chosen means that the fed stone is itself at its top.
    return Global::windowMgr()->showMsg(chosen.empty() ? Lang::Life_MaxLevel()
                                                       : Lang::Life_error());
  } else {
    chosen.push_back(stone);
  }
  redraw();
  announce();
}

void LifeEatList::autoAdd() {
  if (mode_ != Eat || !life_) return;
  if (life_->level() >= LifeDB::MaxLevel)
    return Global::windowMgr()->showMsg(Lang::Life_MaxLevel());
  auto& chosen = pick_->chosen;
  // Rows chosen by hand count too: the choice never passes the limit.
  for (const auto& stone : rows_) {
    // Tested afresh for each row, since every stone added changes both the count and the gain.
    if (static_cast<int>(chosen.size()) >= limit() || isFull()) break;
    if (!pick_->isChosen(stone)) chosen.push_back(stone);
  }
  redraw();
  announce();
}

void LifeEatList::confirm() {
  // A copy, because the answer to the question comes later and `update` may empty the shared
  // choice by then.
  const auto chosen = pick_->chosen;
  if (chosen.empty()) return Global::windowMgr()->showMsg(Lang::Life_error2());
  if (mode_ == Eat && holdsPrecious(chosen)) {
    const auto warning = Common::setColorToString(Lang::Life_Height_Quality(), 0xFF0000);
    return Global::windowMgr()->confirmMsg(Common::Substitute(Lang::Life_Eat_Error(), warning),
                                           {this, [this, chosen](bool yes) {
                                              // The bag may have changed while the question was
                                              // open.
                                              if (yes && !isDisposed() && chosen == pick_->chosen)
                                                callFun(chosen);
                                            }});
  }
  callFun(chosen);
}

void LifeEatList::redraw() {
  if (list_) list_->updateAllItems();
}

void LifeEatList::announce() {
  // There may be no one to tell, as `dispather` is optional.
  if (dispather) dispather->dispatch(GameEvent::UPDATE_SELECTLIFE_SCORE, eatExpOf(pick_->chosen));
}

void LifeEatList::onDispose() {
  callFun.reset();
  dispather = nullptr;
  // `update` and `redraw` test `list_`, so a call after disposal does not touch the old list.
  list_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor
