#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {
class ActivityGroupDB;
}

namespace pelor::ui::activitygroup {

class ActivityClaims;

/// The right-hand side of the activity-group window for one group. A pane builds itself once, in
/// `init`, from the state of that moment; the window disposes it when another group is shown.
class ActivityGroupTypePane : public Sprite {
 public:
  /// Builds the pane for the group. This one shows nothing.
  virtual void init(const Ref<ActivityGroupDB>& db) { static_cast<void>(db); }

  /// The window's guard of claims, shared by every pane it shows. Set before `init`.
  void setClaims(Ref<ActivityClaims> claims) { claims_ = std::move(claims); }
  const Ref<ActivityClaims>& claims() const { return claims_; }

 private:
  Ref<ActivityClaims> claims_;
};

}  // namespace pelor::ui::activitygroup
