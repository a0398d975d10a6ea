#pragma once

#include "ui/toolkit/buttons/GameButton.h"

namespace pelor::ui::chat {

/// A tab of the chat window.
class ChatButton : public GameButton {
 protected:
  void initialize() override;
};

}  // namespace pelor::ui::chat
