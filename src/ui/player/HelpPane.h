#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor::ui::player {

/// The answers to common questions, and a way to write to support.
class HelpPane : public SpritePane {
 public:
  HelpPane() : SpritePane(460, 340) {}

 protected:
  void onCreate() override;
};

}  // namespace pelor::ui::player
