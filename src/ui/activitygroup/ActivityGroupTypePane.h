#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {
class ActivityGroupDB;
}

namespace pelor::ui::activitygroup {

class ActivityClaims;

/// The right-hand side of the activity-group window for one group. A pane builds itself once, in
/// `init`, from the state of that moment; the window disposes it when another group is shown. A
/// pane that draws its group's value again as it changes reads it from `liveGroup`.
class ActivityGroupTypePane : public Sprite {
 public:
  /// Builds the pane for the group. This one shows nothing.
  virtual void init(const Ref<ActivityGroupDB>& db) { static_cast<void>(db); }

  /// The window's guard of claims, shared by every pane it shows. Set before `init`.
  void setClaims(Ref<ActivityClaims> claims) { claims_ = std::move(claims); }
  const Ref<ActivityClaims>& claims() const { return claims_; }

 protected:
  /// The manager's record of the group now: the server sends the groups anew as the play day
  /// turns, and what it changes afterwards is the new record, while the window keeps the pane on
  /// show. The given record while the manager lists none of its group.
  static Ref<ActivityGroupDB> liveGroup(const Ref<ActivityGroupDB>& shown);

 private:
  Ref<ActivityClaims> claims_;
};

}  // namespace pelor::ui::activitygroup
