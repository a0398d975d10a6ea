#pragma once

#include <string>

#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class GameButton;
class IconLabel;
class Image;
class MovieClip;
class Role;
}  // namespace pelor

namespace pelor::ui::partner {

/// The steps of the star under way: a bar that shows its left `percent`.
class ExpBar : public Sprite {
 public:
  /// From 0 to 1; one set before the pictures arrive shows when they do.
  void setPercent(double percent);
  double percent() const { return percent_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void build(const LatestLoad::Textures& backgroundAndBar);

  double percent_ = 0;
  LatestLoad load_;
  Ref<Image> bar_;
};

/// A count with the icon of what it counts: 0 the hero's soul stones, 1 wandering souls, 2 silver,
/// 3 Star Crystals. A tap on the first two tells what they are.
class ItemResIconLable : public SpriteButton {
 public:
  static constexpr int OwnStones = 0;
  static constexpr int AnyStones = 1;
  static constexpr int Silver = 2;
  static constexpr int Crystals = 3;

  explicit ItemResIconLable(int kind, double scale = 1, bool withFrame = true);

  int type() const { return type_; }
  void setType(int kind);
  const std::string& lable() const { return lable_; }
  void setLable(std::string text);
  /// Whether the number lies on a plate, its first child.
  bool withFrame() const { return withFrame_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onTap();

  int type_;
  double scale_;
  bool withFrame_;
  bool isTappable_;
  std::string lable_;
  Ref<IconLabel> icon_;
};

/// The quality-up button, which glows while all six slots are filled and a quality is left. Its
/// `button` takes the taps.
class EvolutionBtn : public Sprite {
 public:
  void setRole(const Ref<Role>& role);
  bool glows() const { return glow_ != nullptr; }
  const Ref<GameButton>& button() const { return button_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<GameButton> button_;
  Ref<MovieClip> glow_;
};

/// A cost as the hero window writes it: as it is below 1000, else in thousands with the suffix.
std::string getCountToString(int value);

/// Lets a narrow button's label run up to its skin's rims, and take a smaller font where it would
/// run over them.
void keepLabelWithinRims(GameButton& button);

}  // namespace pelor::ui::partner
