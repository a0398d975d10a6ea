#pragma once

#include <string>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui::debug {

/// The GM window, which sends the server's debug requests. Its labels are not translated.
class DebugLayer : public GameWindows {
 public:
  DebugLayer() : GameWindows(730, 318) {}

 protected:
  void initialize() override;

 private:
  template <class Action>
  void addButton(double x, double y, const std::string& label, Action action);
  void addSoundSwitch();
};

}  // namespace pelor::ui::debug
