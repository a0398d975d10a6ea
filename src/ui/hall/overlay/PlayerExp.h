#pragma once

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class GameLabel;
class Image;
}  // namespace pelor

namespace pelor::ui::hall {

/// The experience bar of the hall header: the bar's picture cut to the share reached, and the
/// values over it. Values set before the picture has loaded show once it has.
class PlayerExp : public Sprite {
 public:
  void setValue(int current, int maximum);
  /// "0/0" once the player has reached the highest level.
  std::string valueText() const;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onLoaded(const Ref<Texture>& texture);
  void update();

  LatestLoad load_;
  Ref<Image> bar_;
  double fullWidth_ = 0;
  Ref<GameLabel> label_;
  int current_ = 0;
  int maximum_ = 0;
};

}  // namespace pelor::ui::hall
