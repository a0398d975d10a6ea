#include "ui/roletalent/RoleTalentGetItemPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "game/records/RoleTalent.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/compose/ComposeItemPane.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/labels/NameLable.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::roletalent {
namespace {

constexpr double stripX = 30;
constexpr double stripY = 16;
constexpr double stripWidth = RoleTalentGetItemPane::Width - 60;
constexpr double headerStep = 50;
constexpr double selectedWidth = 45;
constexpr double nameX = 48;
constexpr double nameY = 74;
constexpr double nameWidth = 157;
constexpr double contentY = 100;
constexpr double itemScale = 0.52;
constexpr double talentScale = 0.47;

const std::vector<Ref<ItemDB>>* materialsOf(const Ref<IiconBaseData>& entry) {
  if (const auto talent = refCast<RoleTalent>(entry)) return &talent->matarialList();
  if (const auto item = refCast<ItemDB>(entry); item && item->Model) return &item->matarialList();
  return nullptr;
}

}  // namespace

/// One icon of the chain's header, without a count: on "icon/selectcompose" for the selection and
/// on "icon/compose", with a pointer to the next, for the others.
class ComposetIcon : public SpriteButton {
 public:
  void setEntry(const Ref<IiconBaseData>& entry, bool selected) {
    if (!icon_ || selected != selected_) {
      selected_ = selected;
      disposeAndReset(icon_);
      icon_ = make<IconBase>(selected ? "icon/selectcompose" : "icon/compose");
      icon_->hideCount();
      addChild(icon_);
    }
    const bool isTalent = refCast<RoleTalent>(entry) != nullptr;
    icon_->setScaleOff(isTalent ? talentScale : itemScale);
    icon_->setPosition(4, (height() - icon_->height()) / 2);
    const auto item = refCast<ItemDB>(entry);
    icon_->setData(isTalent || (item && item->Model) ? entry : nullptr);
    if (selected) return disposeAndReset(pointer_);
    if (!pointer_) {
      pointer_ =
          addChild({.x = 41, .y = 15, .touchable = false}, Res::getImage("icon/compose_point"));
    }
  }

  double width() const override { return selected_ ? selectedWidth : headerStep; }
  double height() const override { return 50; }

 private:
  bool selected_ = false;
  Ref<IconBase> icon_;
  Ref<Image> pointer_;
};

RoleTalentGetItemPane::RoleTalentGetItemPane(Callback<void()> callback)
    : SpritePane(Width, Height), callback_(std::move(callback)) {}

RoleTalentGetItemPane::~RoleTalentGetItemPane() = default;

void RoleTalentGetItemPane::onCreate() {
  SpritePane::onCreate();
  addChild(Res::getMovieClip("ui/ui", "itemcompele_bg"));
  addChild({.x = 15, .y = 150, .alpha = 0.3, .touchable = false},
           Res::getImage("tooltip/circle_lace"));
  strip_ = add<ScrollContainer>({.x = stripX, .y = stripY, .width = stripWidth, .height = 50});
  strip_->setVerticalScrollPolicy(ScrollPolicy::Off);
  name_ = add<NameLable>({.x = nameX, .y = nameY, .touchable = false}, nameWidth);
}

void RoleTalentGetItemPane::setUpLevelTalent(Ref<RoleTalent> talent) {
  talent_ = std::move(talent);
  chain_.clear();
  if (talent_) chain_.push_back(talent_);
  redraw();
}

void RoleTalentGetItemPane::redraw() {
  showHeader();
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
      disposeAndReset(content_);
      content_ = make<ComposeItemPane>(
          Callback<void(const Ref<ItemDB>&)>{this, &RoleTalentGetItemPane::drillDown},
          Callback<void()>{this, &RoleTalentGetItemPane::completed});
    }
  } else if (refCast<ItemDB>(selected)) {
    if (!refCast<CombatItemPane>(content_)) {
      disposeAndReset(content_);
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

void RoleTalentGetItemPane::showHeader() {
  const auto& content = strip_->content();
  while (headers_.size() > chain_.size()) {
    headers_.back()->dispose();
    headers_.pop_back();
  }
  for (std::size_t i = 0; i < chain_.size(); ++i) {
    if (i == headers_.size()) {
      const auto icon = content->add<ComposetIcon>({.x = headerStep * static_cast<double>(i)});
      const int position = static_cast<int>(i);
      icon->on(Event::Triggered, this, [this, position] { onHeader(position); });
      headers_.push_back(icon);
    }
    refCast<ComposetIcon>(headers_[i])->setEntry(chain_[i], i + 1 == chain_.size());
  }
  const double length =
      chain_.empty() ? 0 : headerStep * static_cast<double>(chain_.size() - 1) + selectedWidth;
  strip_->scrollToHorizontalPosition(std::max(0.0, length - stripWidth), 0.2);
}

void RoleTalentGetItemPane::drillDown(const Ref<ItemDB>& material) {
  if (!material) return;
  chain_.push_back(material);
  redraw();
}

void RoleTalentGetItemPane::onHeader(int position) {
  if (position < 0 || position >= static_cast<int>(chain_.size())) return;
  // A material drilled into twice is cut back to its last place.
  const auto entry = chain_[position];
  const auto last = std::find(chain_.rbegin(), chain_.rend(), entry);
  chain_.erase(last.base(), chain_.end());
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
  strip_ = nullptr;
  headers_.clear();
  name_ = nullptr;
  content_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::roletalent
