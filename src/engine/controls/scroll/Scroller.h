#pragma once

#include <optional>

#include "engine/controls/Control.h"
#include "engine/controls/scroll/ScrollAxis.h"

namespace pelor {

class TouchEvent;
class WheelEvent;
struct Touch;

/// When the player can scroll along an axis. Code always can.
enum class ScrollPolicy {
  Auto,  ///< When the content is longer than the view.
  On,
  Off
};

/// A clipped view on larger content, moved by dragging, the mouse wheel or code. The base of
/// `ScrollContainer` and `List`. Children added to the scroller itself stay fixed above the
/// content.
///
/// A drag cancels the tap that it began as. Of nested scrollers, the innermost one that can move in
/// the drag's direction gets it.
///
/// Events, both from `draw`: `Scroll` when a position or a maximum has changed, or a `scrollTo…`
/// was called; and `ScrollComplete` once everything is at rest after that.
class Scroller : public Control {
 public:
  /// Positions pass their ends while the content is stretched. One that is set reads back at once,
  /// and is kept within the ends at the next `draw`, so it may be set before the content is there.
  double horizontalScrollPosition() const { return horizontal_.motion.position(); }
  double verticalScrollPosition() const { return vertical_.motion.position(); }
  void setHorizontalScrollPosition(double position) { jump(horizontal_, position); }
  void setVerticalScrollPosition(double position) { jump(vertical_, position); }

  /// As of the last `draw`.
  double maxHorizontalScrollPosition() const { return horizontal_.motion.maximum(); }
  double maxVerticalScrollPosition() const { return vertical_.motion.maximum(); }

  void setHorizontalScrollPolicy(ScrollPolicy policy) { horizontal_.policy = policy; }
  void setVerticalScrollPolicy(ScrollPolicy policy) { vertical_.policy = policy; }

  /// Makes every drag end on a whole page. A page is as large as the scroller.
  void setSnapToPages(bool snap);
  /// The page that is shown, or that the scroller is moving to.
  int horizontalPageIndex() const { return horizontal_.motion.pageIndex(); }
  int verticalPageIndex() const { return vertical_.motion.pageIndex(); }
  int horizontalPageCount() const { return horizontal_.motion.pageCount(); }
  int verticalPageCount() const { return vertical_.motion.pageCount(); }

  // These start at the next `draw`, once the content is measured, and stop at its ends.

  void scrollToHorizontalPosition(double position, double seconds = 0);
  void scrollToVerticalPosition(double position, double seconds = 0);
  /// Turns the pages sideways if the content scrolls that way, else downward.
  void scrollToPageIndex(int page, double seconds = 0);

  /// Ends any drag or motion where it is; stretched content or a half-turned page still settles.
  void stopScrolling();
  bool isScrolling() const;

  void abandonTouch(int touchId) override;

 protected:
  Scroller();

  /// Lays the content out for a view of this size, whose sides may be unlimited, and returns its
  /// size. Called at every `draw`, as is `showContent`.
  virtual Size measureContent(Size view) = 0;
  /// Shows what lies at the scroll position. False means that sizes have turned out otherwise,
  /// and asks for another round of both.
  virtual bool showContent(Point /*scroll*/) { return true; }
  /// Called when the player or code sends the scroller somewhere else.
  virtual void onSteered() {}

  /// `content`, cut to the view across the direction in which it grows, so as not to scroll there.
  static Size limitedAcross(Size content, Size view, bool growsDownward);

  /// The sprite that moves.
  Sprite& scrolledLayer() const { return *scrolled_; }
  ScrollAxis& motion(bool vertical) { return vertical ? vertical_.motion : horizontal_.motion; }
  /// Makes the next `draw` dispatch `Scroll`, whether or not anything has moved.
  void reportScroll();

  void onCreate() override;
  void draw() override;
  void onRemovedFromStage() override;

 private:
  struct Trip {
    double goal;
    double seconds;
  };
  struct Axis {
    ScrollAxis motion;
    ScrollPolicy policy = ScrollPolicy::Auto;
    std::optional<Trip> trip;
    bool needsClamping = false;

    bool isOpenToPlayer() const;
  };
  struct Press {
    int id;
    Point start;
    bool dragging = false;
  };

  void jump(Axis& axis, double position);
  void plan(std::optional<Trip>& slot, Trip trip);
  void cancelTrips();
  void updateExtents();
  void startTrips();
  void announceScroll();

  void onFrame(Event& event);
  void onWheel(WheelEvent& event);
  void onTouch(TouchEvent& event);
  void beginPress(const Touch& touch);
  void movePress(const Touch& touch);
  bool beginDragIfDue(const Touch& touch, Point finger);
  void endPress(std::optional<double> releaseTime);

  Ref<Sprite> viewport_;
  Ref<Sprite> scrolled_;
  Axis horizontal_;
  Axis vertical_;
  std::optional<Trip> pageTrip_;
  std::optional<Press> press_;
  Point announcedPosition_;
  Point announcedMaximum_;
  bool owesScroll_ = false;
  bool owesScrollComplete_ = false;
};

}  // namespace pelor
