#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class DelayedCall;
class ImageNumbers;
class MovieClip;
class ResLoadingGroup;

/// The guild relay's cover: optionally closing doors, then the waiting doors with the countdown
/// to the relay's start time (Unix seconds) and, once it has passed, a loading clip; it leaves
/// through the opening doors once `CombatLoading` says both signals are in, whatever phase it is
/// in.
class GuildAnimationOpen : public Sprite {
 public:
  GuildAnimationOpen(double startTime, bool isClase = false)
      : _startTime(startTime), _isClase(isClase) {}

  double width() const override;
  double height() const override;

  /// The number shown, or -1 while none is.
  int countdown() const;
  /// The door clip that shows: "close1", "await" or "open".
  Ref<MovieClip> doors() const { return door_; }
  /// The countdown's caption, while it shows.
  Ref<MovieClip> caption() const { return caption_; }
  /// The countdown's number, while it shows.
  Ref<ImageNumbers> number() const { return number_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void loaded(const Ref<ResLoadingGroup>& group);
  Ref<MovieClip> centred(const std::string& name);
  void waiting();
  void tick();
  void flashScreen();
  void exitDone();
  void clearPhase();

  double _startTime;
  bool _isClase;
  Ref<ResLoadingGroup> group_;
  Ref<MovieClip> door_;
  Ref<MovieClip> caption_;
  Ref<ImageNumbers> number_;
  Ref<MovieClip> loadingClip_;
  Ref<DelayedCall> ticks_;
  Ref<DelayedCall> minimumTime_;
  bool isLoaded_ = false;
  bool isLeaving_ = false;
};

}  // namespace pelor
