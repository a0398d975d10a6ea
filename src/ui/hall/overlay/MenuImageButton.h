#pragma once

#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor {
class MovieClip;
}

namespace pelor::ui::hall {

/// A button of the hall menu, for one window, with its red dot. The guild's button also shows a
/// hint while the guild's dungeon or race is open. One made without a window listens to nothing.
class MenuImageButton : public GameImageButton {
 public:
  explicit MenuImageButton(int windId = 0) : windId_(windId) {}

  int windId() const { return windId_; }

  /// Both are harmless to repeat.
  void addTalent();
  void removeTalent();
  bool hasTalent() const { return talent_ != nullptr; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void updateGuildHint();

  int windId_;
  Ref<DisplayObject> talent_;
  Ref<MovieClip> hint_;
};

}  // namespace pelor::ui::hall
