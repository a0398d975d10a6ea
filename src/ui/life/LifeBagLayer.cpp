/*
 * Ties a grid of stones to a detail pane whose buttons act on the grid's selection. A picked stone
 * goes to the pane together with the one button model that all picks share, and a tapped button
 * comes back through that model as an event. Updates from the life manager refill the grid, so the
 * code reads the selection anew at each step instead of keeping a stone of its own.
 */
#include "ui/life/LifeBagLayer.h"

#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/items/LifeManager.h"
#include "ui/life/LifeBagIcon.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/life/EquipLife.h"
#include "ui/toolkit/life/LifeBussiness.h"
#include "ui/toolkit/life/LifeStones.h"
#include "ui/toolkit/life/LifeToopTipBase.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::life {
namespace {

constexpr double detailX = 10;
constexpr double detailY = 6;

}  // namespace

LifeBagLayer::LifeBagLayer() : GameWindows(790, 367) {}

LifeBagLayer::~LifeBagLayer() = default;

void LifeBagLayer::initialize() {
  // Drawn here because the pane itself is made only at the first choice; until then this
  // background fills its place.
  addChild({.x = detailX,
            .y = detailY,
            .width = LifeToopTipBase::Width,
            .height = LifeToopTipBase::Height},
           Common::gameImage("tooltip/tooltip_bg"));
  business_ = make<LifeBussiness>(LifeBussiness::BAG);
  business_->on(Event::Triggered, this, &LifeBagLayer::onButton);
  grid_ = add<GameList>({.x = 276, .y = 6, .width = 510, .height = 356});
  grid_->setLayout(TiledRowsLayout{});
  grid_->setItemRendererType<LifeBagIcon>();
  grid_->on(Event::Change, this, &LifeBagLayer::onSelect);
  Global::lifeMgr()->on(GameEvent::UPDATE_LIFE, this, &LifeBagLayer::fill);
  fill();
  // Comes after the listener and the data, so that this first choice can reach onSelect with a
  // stone to show.
  grid_->setSelectedIndex(0);
}

void LifeBagLayer::fill() {
  grid_->setDataProvider(readableOnly(Global::lifeMgr()->getLifeListByType()));
}

void LifeBagLayer::onSelect() {
  const auto life = grid_->selected<LifeDB>();
  // Without a choice the pane keeps the stone it showed.
  if (!life) return;
  business_->item = life;
  if (!detail_) detail_ = add<LifeToopTipBase>({.x = detailX, .y = detailY});
  detail_->setItemInfo(life, nullptr, business_);
}

void LifeBagLayer::onButton(const Event& event) {
  const auto button = event.data().valueOr(Ref<GameButton>());
  if (!button) return;
  // The label's text tells the buttons apart, and a label that matches neither text does nothing.
  if (button->label() == Lang::Life_Equip())
    return Global::windowMgr()->openOrSayClosed(WindowIds::WINDOW_LIFE), void();
  if (button->label() == Lang::Life_Eat_btn()) feed();
}

void LifeBagLayer::feed() {
  const auto life = grid_->selected<LifeDB>();
  if (!life) return;
  if (life->level() >= LifeDB::MaxLevel) return Global::windowMgr()->showMsg(Lang::Life_MaxLevel());
  // The null stands where the life window passes the wearing hero: a stone of the pouch has none.
  Global::windowMgr()->toopTip(make<EquipLife>(
      life, nullptr, Callback<void(const Ref<LifeDB>&)>(this, &LifeBagLayer::chooseAgain)));
}

void LifeBagLayer::chooseAgain(const Ref<LifeDB>& life) {
  // Chooses by stone, since after a refill an old index could point at another one.
  grid_->setSelectedItem(life);
}

}  // namespace pelor::ui::life
