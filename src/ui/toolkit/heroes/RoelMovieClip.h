#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class MovieClip;
class ResLoadingGroup;
class Role;

/// A hero's figure standing on its shadow, at the container's origin. A new hero replaces the
/// figure once its pack has loaded; a load for a hero no longer shown is dropped.
class RoelMovieClip : public Sprite {
 public:
  RoelMovieClip();
  ~RoelMovieClip() override;

  const Ref<Role>& role() const { return role_; }
  /// The same hero again changes nothing; none clears the figure.
  void setRole(Ref<Role> role);

  /// A flash over the figure, as after a star step. It goes when it has played.
  void playAm();

 protected:
  void onCreate() override;
  void onDispose() override;

  virtual void loadAnimations();
  virtual void mcCompleteCB(const Ref<ResLoadingGroup>& group, const Ref<Role>& hero);
  virtual void playAnim(const Ref<MovieClip>& clip);
  virtual void stopAnim();

  Ref<ResLoadingGroup> loadingGroup_;
  Ref<MovieClip> roleMc_;

 private:
  void cancelLoad();

  Ref<Role> role_;
  Ref<MovieClip> levelEvolutionMc_;
};

}  // namespace pelor
