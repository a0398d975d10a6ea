#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class Image;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::signin {

/// A day of the 7-day login reward: its caption, its reward and, once taken, the taken mark.
/// A day that is past when the cell is made never changes; the others follow the model's news.
class SevenLoginRewardCell : public Sprite {
 public:
  static constexpr double Width = 113;
  static constexpr double Height = 144;

  explicit SevenLoginRewardCell(int day) : day_(day) {}

  int day() const { return day_; }
  bool isTaken() const { return isTaken_; }
  bool isToday() const;

 protected:
  void onCreate() override;

 private:
  bool isPast() const;
  void redraw();
  void onIcon();

  int day_;
  Ref<Image> background_;
  Ref<TriggeredIcon> icon_;
  bool isTaken_ = false;
};

}  // namespace pelor::ui::signin
