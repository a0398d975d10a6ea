/*
 * Links a stone's panel, its picker of food and the server. Opening builds the shared
 * `LifeBussiness`, whose button events lead to the picker or to taking off; the picker hands its
 * choice to `feed`, and the reply ends in `onFed`. The server may send a new bag before that
 * reply, so a bag stone is followed by its place and Id. Each change of the stone goes through
 * `refresh`, which updates panel, picker and caller together.
 */
#include "ui/toolkit/life/EquipLife.h"

#include <algorithm>
#include <vector>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/LifeManager.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/life/LifeBussiness.h"
#include "ui/toolkit/life/LifeEatList.h"
#include "ui/toolkit/life/LifeStones.h"
#include "ui/toolkit/life/LifeToopTipBase.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

/// Where the fed stone stands in a bag that the server has sent after taking the eaten places out
/// of it, if the record there is that stone.
Ref<LifeDB> followedInBag(const Ref<LifeDB>& fed, int bagPlace, const std::vector<int>& eaten) {
  // While the very record is still in the bag, nothing has been replaced and it stays the right
  // one.
  const auto& bag = Global::lifeMgr()->lifeList();
  if (std::ranges::find(bag, fed) != bag.end()) return fed;
  // Each eaten place before the stone moves it one down: from place 5 with 1, 3 and 7 eaten, it is
  // now at 3.
  const auto before =
      std::ranges::count_if(eaten, [bagPlace](int place) { return place < bagPlace; });
  // A `bagPlace` of -1 turns into a huge index here and fails the size test, so the old record is
  // returned.
  const auto place = static_cast<std::size_t>(bagPlace - before);
  if (place < bag.size() && bag[place] && bag[place]->Id == fed->Id) return bag[place];
  return fed;
}

/// The places that a bag sent now has lost, before the reply of the feeding out.
std::vector<int> eatenOut() {
  // The list stays behind after its request has been answered, so it counts only while one is
  // under way; otherwise old places would shift the search.
  const auto& asking = stoneRequest();
  return asking.request.isBusy() ? asking.eaten : std::vector<int>{};
}

}  // namespace

EquipLife::EquipLife(Ref<LifeDB> life, Ref<Role> role, Callback<void(const Ref<LifeDB>&)> callFun)
    : SidePanePopUp(LifeToopTipBase::Width, LifeToopTipBase::Height),
      life_(std::move(life)),
      role_(std::move(role)),
      callFun_(std::move(callFun)) {}

EquipLife::~EquipLife() = default;

Ref<LifeEatList> EquipLife::picker() const {
  return refCast<LifeEatList>(sidePane());
}

void EquipLife::addToStageHandler() {
  business_ = make<LifeBussiness>(role_ ? LifeBussiness::EQUIP : LifeBussiness::BAG, life_, role_);
  business_->on(Event::Triggered, this, &EquipLife::onButton);
  // A worn stone whose level cannot be read can be taken off, and no more.
  if (role_ && life_ && life_->Model && !isReadable(*life_))
    business_->buessButtonList() = {Lang::Life_Down()};
  // In the bag the picker's button confirms: the stone's own panel has none.
  tooltip_ = add<LifeToopTipBase>(role_ != nullptr);
  startOpen();
  if (!role_) {
    Global::lifeMgr()->on(GameEvent::UPDATE_LIFE, this, &EquipLife::onBag);
    openPicker();
  }
  refresh();
}

void EquipLife::onBag() {
  if (role_ || !life_) return;
  // `bagPlace_` still holds the place in the previous bag here; `refresh` then replaces it with
  // the present one.
  life_ = followedInBag(life_, bagPlace_, eatenOut());
  // A stone that has left the bag can be fed no more.
  if (Global::lifeMgr()->getIndexByLifeDB(life_) < 0) {
    return Global::windowMgr()->removePopUp(this, true);
  }
  refresh();
}

void EquipLife::refresh() {
  if (!tooltip_ || !life_ || !life_->Model) return;
  // Noted at every showing, as the start from which the next bag is searched.
  if (!role_) bagPlace_ = Global::lifeMgr()->getIndexByLifeDB(life_);
  business_->item = life_;
  tooltip_->setItemInfo(life_, role_, business_);
  if (const auto open = picker()) {
    // The picker gets the new record first, because `update` lists the food for the stone it
    // holds.
    open->setLife(life_);
    open->update();
  }
  callFun_(life_);
}

void EquipLife::onButton(const Event& event) {
  const auto button = event.data().valueOr(Ref<GameButton>());
  if (!button) return;
  if (button->label() == Lang::Life_Eat_btn()) return openPicker();
  if (button->label() == Lang::Life_Down()) return takeOff();
}

void EquipLife::openPicker() {
  if (!life_ || !isReadable(*life_)) return;
  if (life_->level() >= LifeDB::MaxLevel)
    return Global::windowMgr()->showMsg(Lang::Life_MaxLevel());
  if (picker()) return;
  const auto list = make<LifeEatList>(life_, LifeEatList::Eat);
  list->callFun = {this, &EquipLife::feed};
  list->dispather = business_;
  openSidePane(list);
}

void EquipLife::feed(const RecordList<LifeDB>& food) {
  if (stoneRequest().request.isBusy() || !life_ || !isReadable(*life_)) return;
  if (life_->level() >= LifeDB::MaxLevel)
    return Global::windowMgr()->showMsg(Lang::Life_MaxLevel());
  const auto manager = Global::lifeMgr();
  const std::vector<int> eaten = manager->getIndexByLists(food);
  const int bagPlace = role_ ? -1 : manager->getIndexByLifeDB(life_);
  // A stone that has left the bag, or food that has, names nothing to the server.
  if (eaten.empty() || (!role_ && bagPlace < 0)) return;
  // A worn stone is named by its hero's id and its own; a bag stone by 0 and its place. The food
  // is named by bag places in both cases.
  const int mainType = role_ ? role_->RoleId.value() : 0;
  const int eatArg = role_ ? life_->Id.value() : bagPlace;
  const auto fed = life_;
  const auto foodSent = food;
  // Noted before the request goes out, so that `onBag` can allow for the lost places if the new
  // bag overtakes the reply.
  stoneRequest().eaten = eaten;
  // The reply works on captured copies, since `life_` and the picker's choice may change while it
  // is awaited. A result other than 0 changes nothing.
  stoneRequest()
      .request.hold(Global::rpc()->LifeEat(mainType, eatArg, eaten))
      .callback(this, [this, fed, bagPlace, eaten, foodSent](int result, int experience) {
        if (result == 0) onFed(fed, bagPlace, eaten, foodSent, experience);
      });
}

void EquipLife::onFed(const Ref<LifeDB>& fed, int bagPlace, const std::vector<int>& eaten,
                      const RecordList<LifeDB>& food, int experience) {
  // The experience must go to the record now in the bag; written to a replaced one, it would not
  // show.
  const auto stone = bagPlace >= 0 ? followedInBag(fed, bagPlace, eaten) : fed;
  stone->Exp = experience;
  // `onBag` may already have moved `life_` to the new record, which is then left as it is.
  if (fed == life_) life_ = stone;
  Global::lifeMgr()->removeLifes(food);
  if (role_) Global::roleMgr()->updatePropByRole(role_);
  // The records are brought up to date even if the pop-up has closed meanwhile; only the showing
  // is skipped.
  if (!isDisposed()) refresh();
}

void EquipLife::takeOff() {
  if (stoneRequest().request.isBusy() || !role_ || !life_) return;
  const auto hero = role_;
  const auto stone = life_;
  // Taking off eats nothing, and places left from an earlier feeding would mislead `eatenOut`
  // while this request is busy.
  stoneRequest().eaten.clear();
  stoneRequest()
      .request.hold(Global::rpc()->UnEquipLife(hero->RoleId, stone->Id))
      .callback(this, [this, hero, stone](int result) {
        if (result != 0) return;
        Global::lifeMgr()->roleUnEquipLife(hero, stone);
        if (isDisposed()) return;
        // Runs before the pop-up is removed, because `onDispose` drops the callback.
        callFun_(stone);
        Global::windowMgr()->removePopUp(this, true);
      });
}

void EquipLife::onDispose() {
  callFun_.reset();
  SidePanePopUp::onDispose();
}

}  // namespace pelor
