#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class DelayedCall;
class GameLabel;
class GameProgressBar;
class ImageNumbers;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::mount {

class MountButton;
class MountMovieClip;
class MountProp;

/// The account-wide mount: its model, what its level and the next give every hero, the combat
/// power that it adds and its luck, with a feed button and one that feeds in batches for as long
/// as it is on. Each feed is a request, one at a time; the server says when a level is gained.
///
/// A reply that comes after the window has closed still writes the level and luck, recomputes
/// the heroes and says what it brought, and sends nothing more. The window refreshes on opening
/// and from its own replies only.
class MountLayer : public GameWindows {
 public:
  MountLayer();
  ~MountLayer() override;

  bool isAutoFeeding() const { return isAutoFeeding_; }
  /// Off also cancels the next batch, and clears the count a second later.
  void setAutoFeeding(bool on);
  /// `DelayedTime` of the player's level; 0 without a row.
  int delayedTime() const;

  // For tests and the guide.
  const Ref<MountButton>& onceFeedButton() const { return onceFeedMountLevel_; }
  /// Empty at the last level.
  const Ref<MountButton>& autoFeedButton() const { return autoFeedMountLevel_; }
  const Ref<MountMovieClip>& movie() const { return mountMovie_; }
  const Ref<GameProgressBar>& luckBar() const { return progressBar_; }
  const Ref<ImageNumbers>& combatScore() const { return combatScore_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  /// What a feed request was sent with.
  struct Sent {
    int levelBefore;
    int type;
    int feeds;
  };

  void refresh();
  void onceFeed();
  void autoFeed(bool isTap);
  void send(const MountButton& button, int feeds);
  void onFed(const Sent& sent, int result, int level, int luck);
  void sayShort(const MountButton& button);
  void onStateChange();

  Ref<MountMovieClip> mountMovie_;
  Ref<GameProgressBar> progressBar_;
  Ref<MountProp> currentProp_;
  Ref<MountProp> nextPorp_;
  Ref<MountButton> onceFeedMountLevel_;
  Ref<MountButton> autoFeedMountLevel_;
  Ref<ImageNumbers> combatScore_;
  Ref<ResIconLabel> bagHaveItemIcon_;
  Ref<GameLabel> lastLevelDesc_;
  Ref<GameLabel> showLevelUpTimesLab_;
  Ref<DelayedCall> delayedCall_;
  Ref<DelayedCall> deleteLabCall_;
  bool isFooding_ = false;
  bool isAutoFeeding_ = false;
  double requestTime_ = 0;
  int upTimes_ = 0;
};

}  // namespace pelor::ui::mount
