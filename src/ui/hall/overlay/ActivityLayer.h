#pragma once

#include "engine/display/Sprite.h"

namespace pelor::ui::hall {

class ActivityButton;
class ActivityResIconLable;

/// The hall's top strip: the player's silver, gold and power, each with a "+", and a row of buttons
/// for the main features that are unlocked. It builds itself when it reaches the stage, and
/// rebuilds the row when a level is passed or the player rises a level.
class ActivityLayer : public Sprite {
 public:
  const Ref<Sprite>& buttonRow() const { return row_; }
  std::vector<Ref<ActivityButton>> buttons() const;

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void build();
  void buildRow();
  void onSilver();
  void onGold();
  void onPower();
  void onPowerLabel();

  Ref<Sprite> row_;
  bool isBuilt_ = false;
};

}  // namespace pelor::ui::hall
