#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui {

/// Holds the fight's scene above the root's panes. As a window it marks a window as open while it
/// is on the stage, so the window that led to the fight still counts as the one open.
class SceneLayer : public GameWindows {
 public:
  /// Shows the scene director's current scene, in place of anything shown before.
  void init();

 protected:
  /// No tabs.
  void initialize() override {}
  /// Shows the notices again, which the fight hid.
  void onDispose() override;
};

}  // namespace pelor::ui
