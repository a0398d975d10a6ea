#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "game/model/levels/NormalLevelManager.h"

namespace pelor::ui::expedition {

/// What sets the expedition and the time rift apart on screen: both are runs of fifteen stages, a
/// fight and then a box each, across a map that scrolls sideways, with the heroes' wounds carried
/// from fight to fight. Everything here reads or asks the level manager; the windows keep nothing
/// of the run themselves.
struct RunMode {
  enum Kind { Expedition, TimeRift };

  static const RunMode& expedition();
  static const RunMode& timeRift();

  Kind kind;
  /// The animation pack of the markers and boxes.
  std::string pack;
  // Texts, read when they are shown.
  std::string (*resetWarning)();
  std::string (*ruleHeading)();
  std::string (*rules)();
  bool rulesAreHtml;

  // The run, as the level manager holds it.

  bool isFetched() const;
  void requestInfo(StrongCallback<void()> call) const;
  int step() const;
  bool boxTaken() const;
  int stateOf(int stage) const;
  bool canOperate(int stage, int control) const;
  /// Never below 0, even when a VIP level has lapsed under the resets already used.
  int resetsLeft() const;
  /// Whether a reset can be had: one of the day's, or one bought with the expedition's pass.
  bool canReset() const;
  /// Nothing has happened since the run began, so there is nothing to reset.
  bool isUntouched() const;
  const RecordList<ExpeditionMonsterDB>& enemies() const;
  void openBox(NormalLevelManager::RewardCallback call) const;
  NormalLevelManager::ResetCall reset(StrongCallback<void(bool)> call) const;
  /// The stages in sheet order, as the rows' positions and pictures.
  struct Stage {
    int ID;
    int LevelPosX;
    int LevelPosY;
    int BoxLevel;
    int BoxPosX;
    int BoxPosY;
  };
  std::vector<Stage> stages() const;
};

}  // namespace pelor::ui::expedition
