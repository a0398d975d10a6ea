#include "ui/roletalent/RoleTalentGetItemPane.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "game/records/RoleTalent.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/compose/ComposeItemPane.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/labels/NameLable.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::roletalent {
namespace {

constexpr double nameX = 48;
constexpr double nameY = 74;
constexpr double nameWidth = 157;
constexpr double contentY = 100;

const std::vector<Ref<ItemDB>>* materialsOf(const Ref<IiconBaseData>& entry) {
  if (const auto talent = refCast<RoleTalent>(entry)) return &talent->matarialList();
  if (const auto item = refCast<ItemDB>(entry); item && item->Model) return &item->matarialList();
  return nullptr;
}

}  // namespace

RoleTalentGetItemPane::RoleTalentGetItemPane(Callback<void()> callback)
    : callback_(std::move(callback)) {}

RoleTalentGetItemPane::~RoleTalentGetItemPane() = default;

void RoleTalentGetItemPane::onCreate() {
  ComposeTrailPane::onCreate();
  name_ = add<NameLable>({.x = nameX, .y = nameY, .touchable = false}, nameWidth);
}

void RoleTalentGetItemPane::setUpLevelTalent(Ref<RoleTalent> talent) {
  talent_ = std::move(talent);
  chain_.clear();
  if (talent_) chain_.push_back(talent_);
  redraw();
}

void RoleTalentGetItemPane::redraw() {
  showCrumbs(chain_);
  const Ref<IiconBaseData> selected = chain_.empty() ? nullptr : chain_.back();
  if (const auto talent = refCast<RoleTalent>(selected); talent && talent->modle) {
    name_->setRole(*talent);
  } else if (const auto item = refCast<ItemDB>(selected); item && item->Model) {
    name_->setRole(*item);
  } else {
    name_->setText("");
  }
  showContent(selected);
}

void RoleTalentGetItemPane::showContent(const Ref<IiconBaseData>& selected) {
  const auto* materials = materialsOf(selected);
  if (materials && !materials->empty()) {
    if (!refCast<ComposeItemPane>(content_)) {
      dropContent(content_);
      content_ = make<ComposeItemPane>(
          Callback<void(const Ref<ItemDB>&)>{this, &RoleTalentGetItemPane::drillDown},
          Callback<void()>{this, &RoleTalentGetItemPane::completed});
    }
  } else if (refCast<ItemDB>(selected)) {
    if (!refCast<CombatItemPane>(content_)) {
      dropContent(content_);
      content_ = make<CombatItemPane>(
          Callback<void(const GainSource&)>{this, &RoleTalentGetItemPane::onSource});
    }
  }
  if (!content_) return;
  if (!content_->parent()) {
    content_->setPosition((width() - content_->width()) / 2, contentY);
    addChild(content_);
  }
  content_->setItem(selected);
}

void RoleTalentGetItemPane::drillDown(const Ref<ItemDB>& material) {
  if (!material) return;
  chain_.push_back(material);
  redraw();
}

void RoleTalentGetItemPane::onCrumb(int position) {
  if (position < 0 || position >= static_cast<int>(chain_.size())) return;
  // A material drilled into twice is cut back to its last place.
  chain_ = cutBack(chain_, position);
  redraw();
}

void RoleTalentGetItemPane::completed() {
  if (chain_.empty()) return;
  if (const auto item = refCast<ItemDB>(chain_.back()); item && chain_.size() > 1) {
    if (Global::bagMgr()->getItemCountById(item->Id) < item->needCount) return;
    chain_.pop_back();
    return redraw();
  }
  if (refCast<RoleTalent>(chain_.back())) {
    redraw();
    callback_();
  }
}

void RoleTalentGetItemPane::onSource(const GainSource& source) {
  if (refCast<ComposeItemPane>(content_)) return;
  if (const auto* level = std::get_if<Row<SheetDungeonLevelData>>(&source)) {
    if (*level) openMap((*level)->ID);
    return;
  }
  if (const auto* activity = std::get_if<ActivitySource>(&source)) {
    if (activity->text == Lang::Talent_GetTalentStone()) {
      Global::windowMgr()->popUp(make<TalentStoneGetPane>());
    }
    return;
  }
  // Return: one step back.
  if (chain_.size() > 1) chain_.pop_back();
  redraw();
}

void RoleTalentGetItemPane::openMap(int levelId) {
  const auto hero = talent_ ? talent_->role() : nullptr;
  if (!hero) return;
  const auto windows = Global::windowMgr();
  const auto back = make<ComposeDate>();
  back->role = hero;
  back->upLevelRoleTalent = talent_;
  back->openType = ComposeDate::ROLETALENTUPLEVEL_TYPE;
  const auto map = make<LevelWindowData>(levelId, LevelWindowData::PLAY_ANIMATION);
  map->lastwindowId = windows->currentAction;
  map->arg = back;
  map->lastArg = {{WindowIds::WINDOW_PARTNERLIST}};
  windows->open(WindowIds::WINDOW_LEVELLAYER, map);
  // This pane goes with the pop-ups.
  PopUpManager::removeAll();
}

void RoleTalentGetItemPane::onDispose() {
  callback_.reset();
  talent_ = nullptr;
  chain_.clear();
  name_ = nullptr;
  content_ = nullptr;
  ComposeTrailPane::onDispose();
}

}  // namespace pelor::ui::roletalent
