#pragma once

#include <vector>

#include "ui/toolkit/lists/MoveSprite.h"

namespace pelor {
class GameButton;
class GameTimeCtlSelf;
class GameLabel;
class Sprite;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::gamble {

class ButtonCell;
class GamebleInfo;
class LimitedDate;

/// The page of the limited gamble: its featured prizes, the countdown to its end, the player's rank
/// and score, and the single draw and ten-draw, whose taps go to the callback while the event runs.
/// A page built after the end offers no draw. Rank and score are those of the build.
class LimitedContent : public MoveSprite {
 public:
  static constexpr int featuredShown = 6;

  explicit LimitedContent(Callback<void(const Ref<GamebleInfo>&)> call) : call_(std::move(call)) {}

  /// Made when the page is built.
  const Ref<LimitedDate>& gamebleDate() const { return date_; }
  const std::vector<Ref<ButtonCell>>& buttons() const { return buttons_; }
  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }
  const Ref<TitleLabel>& rankLine() const { return rank_; }
  const Ref<TitleLabel>& scoreLine() const { return score_; }
  const Ref<GameButton>& rankButton() const { return rankButton_; }
  const Ref<GameButton>& rulesButton() const { return rules_; }
  /// The featured prizes shown.
  int featuredCount() const { return featured_; }

  void buttonEnable(bool enabled);
  /// The header goes at once; the body fades out and then goes. Without a body, everything goes.
  void removeElevent() override;

  /// Whether the event still runs, to the fraction of a second.
  static bool isRunning();

 protected:
  void init() override;
  void onDispose() override;

 private:
  void addHeader();
  void addCountdown();
  void showEnded();
  void addFeatured();
  void addOptions();
  void onOption(Event& event);

  Callback<void(const Ref<GamebleInfo>&)> call_;
  Ref<LimitedDate> date_;
  Ref<Sprite> group_;
  std::vector<Ref<ButtonCell>> buttons_;
  Ref<GameTimeCtlSelf> countdown_;
  Ref<TitleLabel> rank_;
  Ref<TitleLabel> score_;
  Ref<GameButton> rankButton_;
  Ref<GameButton> rules_;
  int featured_ = 0;
};

}  // namespace pelor::ui::gamble
