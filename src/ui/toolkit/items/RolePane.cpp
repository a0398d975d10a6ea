/*
 * Builds the pop-up in which a player picks heroes to feed one item. The heroes are sorted once,
 * when the pop-up is created, and the same ordered list fills the rows and serves to find the hero
 * the guide points at. The feeding itself happens in the cells, which share one `Feeding` object;
 * the pane hears from them only when a hold begins and ends, and locks its close button in
 * between.
 */
#include "ui/toolkit/items/RolePane.h"

#include <algorithm>
#include <tuple>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/items/RoleIconCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

RecordList<Role> mostExperiencedFirst() {
  RecordList<Role> heroes = Global::roleMgr()->rolesList();
  // The tuple compares level first, then experience, then role id, all descending: level 30 with 0
  // experience comes before level 29 with 500. The id settles ties, so the order does not vary
  // between openings.
  std::ranges::sort(heroes, std::greater{}, [](const Ref<Role>& hero) {
    return std::tuple(hero->Level, hero->Exp, hero->RoleId);
  });
  return heroes;
}

void scrollToGuidedHero(List& list, const RecordList<Role>& heroes) {
  const auto step = SheetHelpData::findByActionId(RoleIconCell::GuideAction);
  // The guide step has to be the one right after the player's recorded step: a step with ID 8
  // scrolls the list only while `NewbieGuideStep` is 7.
  if (!step || step->ID - 1 != Global::dataMgr()->player()->NewbieGuideStep) return;
  const auto guided = std::ranges::find_if(heroes, &RoleIconCell::isGuided);
  if (guided != heroes.end()) list.scrollToDisplayIndex(static_cast<int>(guided - heroes.begin()));
}

}  // namespace

RolePane::RolePane(Ref<ItemDB> item)
    : ScaleDisplayObjectAnimatable(580, 384), item_(std::move(item)) {}

RolePane::~RolePane() = default;

void RolePane::onCreate() {
  ScaleDisplayObjectAnimatable::onCreate();
  addChild({.width = width(), .height = height()},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  add<GameLabel>({.y = 18, .width = width()}, Lang::Bag_ChooseRoleUse(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 18,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});

  const auto close = add<GameImageButton>({.x = width() - 48, .y = -18});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, [this] { Global::windowMgr()->removePopUp(this, true); });

  const auto heroes = mostExperiencedFirst();
  const auto list = add<GameList>({.x = 20, .y = 52, .width = width() - 40, .height = 314});
  list->setLayout(TiledRowsLayout{.horizontalGap = 25, .verticalGap = 8});
  list->setSelectable(false);
  list->setArg(make<RoleIconCell::Feeding>(item_));
  list->setRows<RoleIconCell>(heroes);
  // The index is counted in `heroes`, so this must be the very list that filled the rows.
  scrollToGuidedHero(*list, heroes);

  // Closing in the middle of a hold would lose what has been counted.
  list->on(RoleIconCell::Began, close.get(),
           [button = close.get()] { button->setTouchable(false); });
  list->on(RoleIconCell::Ended, close.get(),
           [button = close.get()] { button->setTouchable(true); });
}

}  // namespace pelor
