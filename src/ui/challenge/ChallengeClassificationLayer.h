#pragma once

#include <vector>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameImageButton;
}

namespace pelor::ui::challenge {

/// The entrance to the side modes: the daily challenges and the mines always, the tower, the
/// boss of the day and the canyon once the player has reached them. Each picture opens its
/// window; the window's size follows the number of pictures.
class ChallengeClassificationLayer : public GameWindows {
 public:
  ChallengeClassificationLayer();
  ~ChallengeClassificationLayer() override;

  /// In their order on screen.
  const std::vector<Ref<GameImageButton>>& entries() const { return entries_; }

 protected:
  void initialize() override;

 private:
  void addEntry(const char* picture, int windowId, int guideAction);

  std::vector<Ref<GameImageButton>> entries_;
};

}  // namespace pelor::ui::challenge
