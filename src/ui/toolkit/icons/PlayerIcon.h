#pragma once

#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {

class GameLabel;
class PlayerHeadIcon;

/// A player's portrait with a level badge, which can be tapped.
class PlayerIcon : public SpriteButton {
 public:
  /// The badge keeps its size at any scale.
  explicit PlayerIcon(double iconScale = 1);
  ~PlayerIcon() override;

  void setPlayerInfo(int sex, int level);

 protected:
  void onCreate() override;

 private:
  double iconScale_;
  Ref<PlayerHeadIcon> head_;
  Ref<GameLabel> level_;
};

}  // namespace pelor
