#pragma once

#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class Event;
class GameLabel;
class Image;
}  // namespace pelor

namespace pelor::ui::formation {

class FormationFateDispather;

/// One fate group of the fate list: its icon, name and members, which of them the player owns, and
/// whether its details are open. A tap opens or closes the details.
class FormationFateTipCell : public SpriteButton {
 public:
  static constexpr double Width = 581;
  static constexpr double Height = 101;

  FormationFateTipCell(int groupId, const Ref<FormationFateDispather>& dispather);
  ~FormationFateTipCell() override;

  int groupId() const { return groupId_; }

  double width() const override { return Width; }
  double height() const override { return Height; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void onTap();
  void showOpenState();

  int groupId_;
  Ref<FormationFateDispather> dispather_;
  Ref<Image> icon_;
  Ref<GameLabel> name_;
  Ref<GameLabel> state_;
  Ref<Image> openState_;
};

}  // namespace pelor::ui::formation
