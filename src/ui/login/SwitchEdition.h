#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "game/services/Setting.h"

namespace pelor::ui::login {

using Editions = std::vector<Setting::Edition>;

/// A button for each other language edition, stacked upward from its origin. The choice is stored,
/// and takes effect at the next start.
class SwitchEdition : public Sprite {
 public:
  explicit SwitchEdition(Editions editions) : editions_(std::move(editions)) {}

 protected:
  void onCreate() override;

 private:
  Editions editions_;
};

}  // namespace pelor::ui::login
