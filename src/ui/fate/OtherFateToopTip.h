#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class GameButton;
class Role;
}  // namespace pelor

namespace pelor::ui::fate {

/// Asks whether to take a partner from the hero that holds it. Its button releases the partner;
/// the release reaches the holder's record, and then `callFun` hears (result, holder), whatever has
/// become of the pop-up by then. Dismissed by its overlay before its button, it sends nothing.
class OtherFateToopTip : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 420;
  static constexpr double Height = 293;

  OtherFateToopTip(Ref<Role> otherRole, StrongCallback<void(int, Ref<Role>)> callFun);
  ~OtherFateToopTip() override;

  const Ref<GameButton>& button() const { return button_; }

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  void onRelease();

  Ref<Role> otherRole_;
  Ref<Role> fateRole_;
  StrongCallback<void(int, Ref<Role>)> callFun_;
  Ref<GameButton> button_;
  InFlight releasing_;
};

}  // namespace pelor::ui::fate
