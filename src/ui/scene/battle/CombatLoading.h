#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class DisplayObject;
class Sprite;

/// The full-screen cover that hides a fight while it is set up: a plain black one with a small
/// loading clip, or one of the guild covers with the countdown to the relay's start (optionally
/// opened by closing doors). It stays until its own short minimum time has passed and the battle
/// background has been built, then plays its exit, removes itself and announces "scene_Complete"
/// on the scene director, exactly once.
///
/// At most one cover is shown at a time, on top of the client's root, or of the stage without one.
/// Everything runs on the stage's juggler, so neither the combat speed nor a pause changes it.
class CombatLoading {
 public:
  static constexpr int kPlain = 0;
  static constexpr int kGuild = 1;
  static constexpr int kGuildClosing = 2;

  /// Shows a cover of that kind, with the start time in Unix seconds for the guild kinds, unless
  /// one is shown already: then that one is returned unchanged, and its count is not reset.
  static Ref<DisplayObject> add(int type = kPlain, double arg = 0);
  /// Removes and disposes the cover, if there is one.
  static void remove();
  /// The cover on screen, or none.
  static Ref<DisplayObject> loading() { return Loading.lock(); }
  /// The client's root, which puts the cover over all of its layers and can still raise the exit
  /// question above it.
  static void setRoot(const Ref<Sprite>& root);

  /// The cover's own minimum time has passed.
  static void delayCellHander();
  /// The battle background is in place.
  static void bgComplete();

 private:
  friend class LoadingPane;
  friend class GuildAnimationOpen;

  static void countDown();
  /// Each cover clears it when it goes.
  static void forget(const DisplayObject* cover);

  /// Weak: the root or the stage owns the cover, which must not outlive them in a static.
  static inline Weak<DisplayObject> Loading;
  static inline Weak<Sprite> Root;
  static inline int _CompleteState = 2;
};

}  // namespace pelor
