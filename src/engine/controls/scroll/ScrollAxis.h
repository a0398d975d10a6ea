#pragma once

#include <optional>
#include <vector>

namespace pelor {

/// The motion of a scroller along one axis: dragging, coasting, elastic ends, pages and animated
/// jumps. Positions run from 0 to maximum(), and pass those ends only while dragged or springing
/// back. Times are in seconds.
class ScrollAxis {
 public:
  double position() const { return position_; }
  double maximum() const { return maximum_; }
  /// The nearest position within the ends.
  double clamped(double position) const;

  /// Says how long the content and the view are. A position or goal beyond the new end moves to it.
  void setExtents(double content, double view);

  /// With pages, each as long as the view, every drag ends on the start of one.
  void setSnapsToPages(bool snaps) { snapsToPages_ = snaps; }
  bool snapsToPages() const { return snapsToPages_; }
  int pageCount() const;
  /// The page nearest to the position, or to the place the axis is heading for.
  int pageIndex() const;
  /// Where `page` starts; the last page may start early, at maximum().
  double pagePosition(int page) const;

  /// Moves at once. A drag goes on from there; any other motion ends.
  void jumpTo(double position);
  /// Eases to `position`, kept within the ends.
  void animateTo(double position, double duration);
  /// Moves by `distance` without disturbing the motion, because the content has moved by as much.
  void shift(double distance);
  /// Corrects where the present glide ends, or else the position.
  void redirect(double position);
  /// Where the present motion will end.
  double destination() const;

  /// The finger's place is given along this axis; the content follows it.
  void beginDrag(double finger, double time);
  void dragTo(double finger, double time);
  /// Lets go: the content coasts, snaps to a page or springs back.
  void endDrag(double time);

  /// Ends any motion where it is, also past an end.
  void hold();
  /// Heads for the nearest place at which the axis may rest.
  void settle();

  void advance(double seconds);
  bool isDragging() const { return drag_.has_value(); }
  bool isMoving() const { return drag_ || glide_; }
  /// Units a second while gliding.
  double speed() const;

 private:
  struct Sample {
    double finger;
    double time;
  };
  struct Drag {
    double anchor;  ///< Position plus finger, which stays the same within the ends.
    int startPage;
  };
  /// A cubic ease-out, which is also how a thrown list slows down.
  struct Glide {
    double from;
    double to;
    double duration;
    double elapsed = 0;
  };

  int nearestPage(double position) const;
  double releaseVelocity(double time) const;
  void snapAfterDrag(int startPage, double velocity);
  void coast(double velocity);
  void glideTo(double position, double duration);

  double position_ = 0;
  double maximum_ = 0;
  double view_ = 0;
  bool snapsToPages_ = false;
  std::optional<Drag> drag_;
  std::optional<Glide> glide_;
  std::vector<Sample> samples_;
};

}  // namespace pelor
