#pragma once

#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class Image;
class MovieClip;
class Scale9Image;
}  // namespace pelor

namespace pelor::ui::collection {

/// An entry of the newbie book: its picture, level, place in the campaign and a line on it. The
/// next one to claim is lit, green with a turning ring once its level has been reached, red before;
/// the others are grey. The locked preview, whose item is the bare id of its entry, shows only its
/// picture and question marks, and takes no taps.
class CollectionCell : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 330;
  static constexpr double Height = 74;

  static constexpr Rgb introColor = 0xE9B500;
  static constexpr Rgb reachedColor = 0x00FF00;
  static constexpr Rgb unreachedColor = 0xFF0000;
  static constexpr Rgb greyColor = 0x999999;

  const Ref<GameLabel>& levelLabel() const { return level_; }
  const Ref<GameLabel>& nameLabel() const { return name_; }
  const Ref<GameLabel>& introLabel() const { return intro_; }
  bool isTurning() const { return turning_ != nullptr; }

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;
  void onDispose() override;

 private:
  void showPicture(int id);
  void layOutName();
  void stopTurning();
  void showBackground(bool selected);

  Ref<Scale9Image> background_;
  Ref<Image> picture_;
  Ref<MovieClip> turning_;
  Ref<GameLabel> level_;
  Ref<GameLabel> name_;
  Ref<GameLabel> intro_;
};

}  // namespace pelor::ui::collection
