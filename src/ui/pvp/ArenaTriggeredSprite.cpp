/*
 * Turns a tap on a player's head into a popup of that player's line-up. `onTap` shows the kept
 * line-up if there is one. Otherwise it picks one of three requests, and all three share the same
 * reply handler.
 */
#include "ui/pvp/ArenaTriggeredSprite.h"

#include "game/data/Global.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/FormationRoleData.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/pvp/DefendDetailPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::pvp {
namespace {

/// The stored team of the arena's defence.
constexpr int arenaDefence = 4;

}  // namespace

ArenaTriggeredSprite::~ArenaTriggeredSprite() = default;

void ArenaTriggeredSprite::setArenaDB(Ref<ArenaPlayerDB> record) {
  record_ = std::move(record);
  lineUp_.reset();
}

void ArenaTriggeredSprite::onCreate() {
  SpriteButton::onCreate();
  on(Event::Triggered, this, &ArenaTriggeredSprite::onTap);
}

void ArenaTriggeredSprite::onTap() {
  // An empty line-up that was answered counts as kept too, and is not asked for again.
  if (lineUp_) return show(record_, *lineUp_);
  if (!record_) return;
  const Ref<ArenaPlayerDB> tapped = record_;
  const auto answered = [this, tapped](int result, const RecordList<FormationRoleData>& lineUp) {
    // A failed request shows and keeps nothing, so the next tap asks again.
    if (result != 0) return;
    if (record_ == tapped) lineUp_ = lineUp;
    show(tapped, lineUp);
  };
  const auto rpc = Global::rpc();
  // This test comes first because a robot has no id to ask by, whatever the head's type.
  if (tapped->Id.isEmpty()) {
    rpc->RequestArenaRobotFormationRoles(tapped->Rank).callback(this, answered);
  } else if (type_ == SHOW_LADDERTEAM) {
    rpc->RequestLadderRoles(tapped->Id, arg.tryAs<int>().value_or(0)).callback(this, answered);
  } else {
    rpc->QueryPlayerFormationRoleInfos(tapped->Id, arenaDefence).callback(this, answered);
  }
}

void ArenaTriggeredSprite::show(const Ref<ArenaPlayerDB>& record,
                                const RecordList<FormationRoleData>& lineUp) const {
  if (const auto windows = Global::windowMgr())
    windows->toopTip(make<DefendDetailPane>(record, lineUp));
}

}  // namespace pelor::ui::pvp
