#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "ui/challenge/Challenges.h"

namespace pelor {
class TriggeredIcon;
}

namespace pelor::ui::challenge {

/// A boss of the days to come: a title, its hero, and the hero's name. A tap on the hero shows
/// the boss's details, and so the day on which it opens.
class BossIcon : public Sprite {
 public:
  BossIcon(ChallengeRow row, std::string title);
  ~BossIcon() override;

  const ChallengeRow& row() const { return row_; }
  const Ref<TriggeredIcon>& icon() const { return icon_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  ChallengeRow row_;
  std::string title_;
  Ref<TriggeredIcon> icon_;
};

}  // namespace pelor::ui::challenge
