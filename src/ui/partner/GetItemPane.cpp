/*
 * Keeps a trail of items, whose last entry is the selected one, and shows a compose pane or a
 * source pane for it. Descending, tapping a crumb, composing and returning each change the trail
 * and then call refresh(), which rebuilds the crumbs, the name and the content from it. The owner
 * must set closeFun, as the pane leaves its own removal to it. setComposeInfo has to supply the
 * record before a level can open the map.
 */
#include "ui/partner/GetItemPane.h"

#include <algorithm>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/compose/ComposeItemPane.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/labels/NameLable.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr double nameY = 74;
constexpr double contentY = 104;

}  // namespace

GetItemPane::GetItemPane() = default;

GetItemPane::~GetItemPane() = default;

void GetItemPane::onCreate() {
  ComposeTrailPane::onCreate();
  name_ = add<NameLable>({.x = 27, .y = nameY, .touchable = false}, 200);
}

void GetItemPane::setComposeInfo(Ref<ComposeDate> record) {
  record_ = std::move(record);
  // A reference, so the item appended below is stored in the record's own list and not just in
  // this pane's trail.
  auto& kept = record_->composeItemList();
  // By id: the slot's item may come as a new record of the item that the trail began with.
  const auto& item = record_->item;
  if (item && std::ranges::none_of(
                  kept, [&](const Ref<ItemDB>& entry) { return entry && entry->Id == item->Id; })) {
    kept.push_back(item);
  }
  trail_ = kept;
  refresh();
}

void GetItemPane::refresh() {
  showCrumbs(std::vector<Ref<IiconBaseData>>(trail_.begin(), trail_.end()));
  const Ref<ItemDB> selected = trail_.empty() ? nullptr : trail_.back();
  if (selected && selected->Model) {
    name_->setRole(*selected);
  } else {
    name_->setText("");
  }
  // An entry counts as composable only with a sheet row and at least one material; an empty trail
  // also ends up with the source pane.
  const bool composes = selected && selected->Model && !selected->matarialList().empty();
  // The cast fails for a missing content as well as for one of the other kind. Content of the
  // right kind is kept and only given the new item.
  if (composes && !refCast<ComposeItemPane>(content_)) {
    dropContent(content_);
    content_ =
        make<ComposeItemPane>(Callback<void(const Ref<ItemDB>&)>{this, &GetItemPane::descend},
                              Callback<void()>{this, &GetItemPane::composed});
  } else if (!composes && !refCast<CombatItemPane>(content_)) {
    dropContent(content_);
    content_ =
        make<CombatItemPane>(Callback<void(const GainSource&)>{this, &GetItemPane::onReturn});
  }
  // Only newly made content has no parent yet, so a kept pane is not placed again.
  if (!content_->parent()) {
    content_->setPosition((width() - content_->width()) / 2, contentY);
    addChild(content_);
  }
  content_->setItem(selected);
}

void GetItemPane::descend(const Ref<ItemDB>& material) {
  if (!material) return;
  auto longer = trail_;
  longer.push_back(material);
  trail_ = std::move(longer);
  refresh();
}

void GetItemPane::onCrumb(int position) {
  if (position < 0 || position >= static_cast<int>(trail_.size())) return;
  trail_ = cutBack(trail_, position);
  refresh();
}

void GetItemPane::composed() {
  if (trail_.empty()) return;
  const auto& selected = trail_.back();
  // With 5 needed and 4 in the bag the entry stays selected, so the player can compose again.
  if (Global::bagMgr()->getItemCountById(selected->Id) < selected->needCount) return;
  // The first entry has nothing before it to go back to, so finishing it closes the trail.
  if (trail_.size() == 1) return closeFun(false);
  trail_ = RecordList<ItemDB>(trail_.begin(), trail_.end() - 1);
  refresh();
}

void GetItemPane::onReturn(const GainSource& source) {
  // Sources belong to the where-to-get pane, so the call is ignored while a compose pane is shown.
  if (refCast<ComposeItemPane>(content_)) return;
  if (const auto* level = std::get_if<Row<SheetDungeonLevelData>>(&source)) {
    if (!*level || !record_) return;
    const auto windows = Global::windowMgr();
    const auto map = make<LevelWindowData>((*level)->ID, LevelWindowData::PLAY_ANIMATION);
    map->lastwindowId = windows->currentAction;
    map->lastArg = {{WindowIds::WINDOW_PARTNERLIST}};
    map->arg = record_;
    // The current trail replaces the record's list before the map opens, because the map carries
    // the record and setComposeInfo reads the trail from it again.
    record_->setComposeItemList(trail_);
    record_->openType = ComposeDate::COMPOSE_TYPE;
    // Opening the map may take the pop-up, and this pane, with the hero window.
    const auto close = closeFun;
    windows->open(WindowIds::WINDOW_LEVELLAYER, map);
    // The local copy is called because onDispose resets closeFun.
    close(true);
    return;
  }
  // The talent stone's source outside the campaign: breaking gear down, over the trail.
  if (std::holds_alternative<ActivitySource>(source)) {
    Global::windowMgr()->popUp(make<TalentStoneGetPane>());
    return;
  }
  // Any other source steps back once: a trail of three entries becomes two, and a trail of one
  // becomes empty and closes.
  if (!trail_.empty()) trail_ = RecordList<ItemDB>(trail_.begin(), trail_.end() - 1);
  if (trail_.empty()) return closeFun(false);
  refresh();
}

void GetItemPane::onDispose() {
  closeFun.reset();
  ComposeTrailPane::onDispose();
}

}  // namespace pelor::ui::partner
