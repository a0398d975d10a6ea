#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class GameButton;
class GameLabel;
}  // namespace pelor

namespace pelor::ui::guild {

/// The race's message bar, 650 by 61: the latest fight at a node, and the rules button.
class ZMGMsgPane : public Sprite {
 public:
  static constexpr double Width = 650;
  static constexpr double Height = 61;

  ~ZMGMsgPane() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  const Ref<GameLabel>& message() const { return message_; }
  const Ref<GameButton>& rulesButton() const { return rules_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void refresh();

  Ref<GameLabel> message_;
  Ref<GameButton> rules_;
};

}  // namespace pelor::ui::guild
