#pragma once

#include <string>

#include "game/data/ReturnChain.h"

namespace pelor {

/// What the model needs of the windows, the scene and the guide: `Global::shell`.
class Shell {
 public:
  /// Opens one of `WindowIds` with its argument.
  virtual void open(int windowId, const Value& data, const ReturnChain& lastAction) = 0;
  virtual void closeWindow() = 0;
  /// The id of the window that was opened last.
  virtual int currentAction() const = 0;
  /// Whether the window with this id is the one on the stage.
  virtual bool windowIsOpen(int windowId) const = 0;

  /// Whether a fight is running.
  virtual bool isCombat() const = 0;

  /// Has the new-player guide catch up with the player's highest campaign level.
  virtual void refreshGuide() = 0;
  /// Whether the player has seen the timed event with this key on this device.
  virtual bool getActivityNew(const std::string& key) const = 0;

 protected:
  ~Shell() = default;
};

}  // namespace pelor
