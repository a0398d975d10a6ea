#pragma once

#include "ui/toolkit/labels/ResIconLabel.h"

namespace pelor {
class GameImageButton;
}

namespace pelor::ui::hall {

/// The player's silver, gold or power on the hall's top strip, with a "+" to get more. It follows
/// the model by itself; power also shows its maximum.
class ActivityResIconLable : public ResIconLabel {
 public:
  /// Without the "+", the label only shows.
  ActivityResIconLable(int type, bool hasPlus);

  /// Empty without one.
  const Ref<GameImageButton>& plus() const { return plus_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void refresh();

  bool hasPlus_;
  Ref<GameImageButton> plus_;
};

}  // namespace pelor::ui::hall
