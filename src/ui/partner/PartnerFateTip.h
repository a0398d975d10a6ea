#pragma once

#include "game/data/Row.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class MovieClip;
class Role;
}  // namespace pelor

namespace pelor::ui::partner {

/// Announces that a relation fate has taken effect because its partner rose in quality
/// (`isquality`) or in stars: who rose, the hero that gains, and what it gains. It lives until its
/// close button.
class PartnerFateTip : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 440;
  static constexpr double Height = 240;

  /// `role` is the partner that rose; the row's receiving hero must be one of the player's.
  PartnerFateTip(Ref<Role> role, Row<SheetRelationsFateData> sheet, bool isquality);
  ~PartnerFateTip() override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<Role> role_;
  Row<SheetRelationsFateData> sheet_;
  bool isquality_;
  Ref<MovieClip> glow_;
};

}  // namespace pelor::ui::partner
