#pragma once

#include <functional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class GameButton;
class GameLabel;
class MovieClip;
class Quad;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::climb {

/// The tower's reward box, on a layer as wide as the design and as high as the screen that floats
/// above the tower window. Idle, the closed box stands at the bottom left with its caption, and a
/// tap on it shows what the floor gives. A show plays the floor's reward that a won fight brought:
/// the box flies to the middle and opens, and the rewards fly in one by one, taken off the front
/// of the pending list, until a button collects them, which returns the box to idle and calls
/// `delayFun` once.
///
/// A clip that its pack lacks, or a pack that does not load, counts as played, so a show always
/// reaches its button. Only its children take touches; taps during a show open nothing.
class ClimbFlyIconEffect : public Sprite {
 public:
  static constexpr double Width = 800;

  ClimbFlyIconEffect();
  ~ClimbFlyIconEffect() override;

  double width() const override { return Width; }
  double height() const override;

  /// The level whose reward the idle box previews; 0 for none.
  void setLevelId(int level);
  int levelId() const { return levelId_; }
  /// Called once when the player collects a shown reward.
  Callback<void()> delayFun;

  /// Plays the pending reward, if any. Does nothing while a show runs.
  void startShow();
  bool isShowing() const { return isShowing_; }
  /// What the show has taken off the pending list so far.
  const RecordList<ResourceDB>& resourceInfo() const { return resourceInfo_; }
  const Ref<MovieClip>& box() const { return box_; }
  /// The collect button, once every icon has landed.
  const Ref<GameButton>& collectButton() const { return collect_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void showIdle();
  void onBoxTapped();
  void openBox();
  void afterBoxClip();
  void afterOpening();
  void flyNext();
  void showCollect();
  void collect();
  /// Plays a clip of the loaded pack once where it stands, or goes on at once without it.
  void playThrough(const Ref<MovieClip>& clip, void (ClimbFlyIconEffect::*next)());
  Ref<MovieClip> clipOf(const std::string& packKey, const std::string& name) const;
  Point cellOf(std::size_t index) const;

  int levelId_ = 0;
  bool isShowing_ = false;
  LatestLoad load_;
  Ref<ResLoadingGroup> loaded_;
  Ref<MovieClip> box_;
  Ref<GameLabel> caption_;
  Ref<Quad> backdrop_;
  Ref<MovieClip> opening_;
  Ref<MovieClip> light_;
  Ref<GameButton> collect_;
  RecordList<ResourceDB> resourceInfo_;
  /// How many icons the show has in all.
  std::size_t total_ = 0;
  std::vector<Ref<DisplayObject>> icons_;
};

}  // namespace pelor::ui::climb
