#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui::prompts {

/// The prompts that the server has pushed since the window was last opened. Opening it takes them
/// out of the model, so that each is read once.
class PrompMsgLayer : public GameWindows {
 public:
  PrompMsgLayer() : GameWindows(594, 428) {}

 protected:
  void initialize() override;
};

}  // namespace pelor::ui::prompts
