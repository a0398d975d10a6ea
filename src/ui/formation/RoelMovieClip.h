#pragma once

#include "engine/base/Callback.h"
#include "engine/render/Geometry.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class FormationDate;
class Image;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::formation {

/// A hero standing on the formation stage. It drops in from above when it is placed, walks to a new
/// place, and jumps out when it leaves, which disposes it. While one of these runs it is busy.
///
/// Each drop-in and each walk ends by calling the stage back; a leave calls nobody.
class RoelMovieClip : public SpriteButton {
 public:
  static constexpr double DropHeight = 250;

  RoelMovieClip(Point place, int index, Callback<void()> settled);
  ~RoelMovieClip() override;

  const Ref<FormationDate>& role() const { return role_; }
  /// Shows the hero's standing figure, once its pack has come.
  void setRole(const Ref<FormationDate>& entry);

  int tweenType() const { return index_; }
  /// Walks to another place. Ignored while busy, and for the place it stands on.
  void setTweenType(int index, Point place);

  bool isRuning() const { return isRunning_; }

  int formationFateType() const { return fateLevel_; }
  /// Above 0, a glow of that level plays behind the figure.
  void setFormationFateType(int level);

  /// Drops in from above onto its place.
  void dropIn();
  /// Jumps out and disposes itself.
  void removeAm();

 protected:
  void onDispose() override;

 private:
  void onLanded();
  void onSettled();
  void showStand(const Ref<FormationDate>& entry, const Ref<AnimationPack>& pack);

  int index_;
  Point place_;
  Callback<void()> settled_;
  Ref<FormationDate> role_;
  Ref<Image> shadow_;
  bool isRunning_ = false;
  int fateLevel_ = 0;
  Ref<MovieClip> fateEffect_;
  LatestLoad load_;
  Ref<MovieClip> stand_;
};

}  // namespace pelor::ui::formation
