#pragma once

#include "engine/controls/Control.h"

namespace pelor {
class GameLabel;
class Image;
class MineralResDB;
class MovieClip;
class SpriteButton;
}  // namespace pelor

namespace pelor::ui::mines {

/// One mine of the page: its picture and occupier, and a thief's mark where the player robs it or
/// is robbed there. A tap on the mine opens its detail, one on the mark the player's steals or own
/// mines. Hidden, and deaf to taps, while it stands for no mine.
class MineralNode : public Control {
 public:
  static constexpr double Width = 180;
  static constexpr double Height = 150;

  MineralNode();
  ~MineralNode() override;

  /// Shows a mine; none, or one that the sheets lack, hides the node.
  void update(const Ref<MineralResDB>& mine);
  const Ref<MineralResDB>& mine() const { return mine_; }

  const Ref<GameLabel>& title() const { return title_; }
  const Ref<SpriteButton>& mineArea() const { return area_; }
  /// Null while the mine shows no thief.
  const Ref<SpriteButton>& thiefArea() const { return thief_; }

  /// The title of a mine, in markup.
  static std::string titleOf(const MineralResDB& mine);

 protected:
  void onCreate() override;

 private:
  void onMine();
  void onThief();

  Ref<MineralResDB> mine_;
  Ref<SpriteButton> area_;
  Ref<Image> picture_;
  Ref<GameLabel> title_;
  Ref<SpriteButton> thief_;
  Ref<MovieClip> clip_;
};

}  // namespace pelor::ui::mines
