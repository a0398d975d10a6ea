#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/display/Animatable.h"

namespace pelor {

/// A column that rolls a vertical strip of entries down to a target entry and then stands still,
/// counting in frames of the main juggler, not in seconds. The entries count upward as they pass
/// the middle, and the middle picture stops on `endIndex` after `delayTime` extra full turns.
///
/// The column accelerates by a pixel per frame up to 43 pixels a frame (or the height of one
/// picture, if that is smaller), then covers half of what remains each frame, and stops when that
/// half no longer moves it. Keep every distance whole: a roll of a fractional length never stops.
///
/// It lays itself out when it is first validated, from the properties set by then. It holds about
/// as many pictures as fit in its height plus one, reusing those that leave at the bottom.
///
/// Events: `Complete`, once the column stands.
class RunReel : public Control, public Animatable {
 public:
  static constexpr double MAX_SPEED = 43;
  static constexpr double ACCELERATION = 1;

  /// Extra full turns before the column stops; a negative value is ignored.
  int delayTime() const { return delayTime_; }
  void setDelayTime(int turns);
  int startIndex() const { return startIndex_; }
  void setStartIndex(int index) { startIndex_ = index; }
  int endIndex() const { return endIndex_; }
  void setEndIndex(int index) { endIndex_ = index; }
  /// The distance between neighbouring pictures; the height of one picture when unset.
  double imageDistace() const { return imageDistace_.value_or(0); }
  void setImageDistace(double distance) { imageDistace_ = distance; }
  /// The scale of every picture.
  double scaleOff() const { return scaleOff_; }
  void setScaleOff(double scale) { scaleOff_ = scale; }

  /// Puts the column on the main juggler.
  void play();
  bool isRuning() const { return isOnJuggler(); }

  /// The whole roll, and how much of it is done, in pixels.
  double totalDistance() const { return total_; }
  double rolledDistance() const { return rolled_; }
  /// The entry that the middle picture shows now.
  int middleEntry() const;

  void advanceTime(double seconds) override;

 protected:
  /// How many entries the strip has.
  virtual int entryCount() const = 0;
  /// The height of the picture of entry 0 at `scaleOff`, and its width as loaded.
  virtual double pictureHeight() const = 0;
  virtual double pictureWidth() const = 0;
  /// A new picture, drawn at `scaleOff`, or an old one shown again; its top edge lies at its y.
  virtual Ref<DisplayObject> makePicture() = 0;
  virtual void showEntry(DisplayObject& picture, int index) = 0;
  /// Where pictures stand across the column.
  virtual double pictureX() const { return 0; }

  /// Lays the column out, the first time.
  void draw() override;
  void onDispose() override;

 private:
  /// `index` wrapped into the strip.
  int wrap(int index) const;
  Ref<DisplayObject> takePicture();
  void move(double distance);

  int delayTime_ = 0;
  int startIndex_ = 0;
  int endIndex_ = 0;
  std::optional<double> imageDistace_;
  double scaleOff_ = 0.9;

  bool laidOut_ = false;
  double h_ = 0;
  double distance_ = 0;
  struct Shown {
    Ref<DisplayObject> picture;
    int entry = 0;
  };

  std::deque<Shown> pictures_;
  std::vector<Ref<DisplayObject>> spares_;
  int topIndex_ = 0;
  double total_ = 0;
  double rolled_ = 0;
  double speed_ = 0;
};

}  // namespace pelor
