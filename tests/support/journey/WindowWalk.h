#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "tests/support/journey/Journey.h"

namespace pelor::test {

/// What is alive once the client has settled, sampled for a few seconds. Even a town whose figures
/// all stand has a few objects coming and going (the pictures of the clips that play, the clock's
/// requests and their replies), so the objects are a range. A leak moves the whole range up; so a
/// later count is no worse than an earlier one while its fewest objects are within the earlier
/// range and its textures are no more. The client's objects only: the sandbox of the same process
/// makes its world's apart, and that world moves on by its own clock, its mines' steals ending and
/// others beginning.
struct LiveCounts {
  std::size_t fewestObjects = 0;
  std::size_t mostObjects = 0;
  /// The sandbox's, at the last sample: shown, not compared.
  std::size_t sandboxObjects = 0;
  /// Textures with memory of their own: the most seen.
  int textures = 0;

  bool holdsNoMoreThan(const LiveCounts& earlier) const {
    return fewestObjects <= earlier.mostObjects && textures <= earlier.textures;
  }
  /// Neither more nor fewer: what should live has not gone either.
  bool holdsAsManyAs(const LiveCounts& earlier) const {
    return holdsNoMoreThan(earlier) && earlier.holdsNoMoreThan(*this);
  }
};
std::ostream& operator<<(std::ostream& out, const LiveCounts& counts);

/// Opens the application's windows one by one in the entered game, as its screens do, and closes
/// each with its close button. Each step throws `Error`, naming the window, if the window does not
/// show or does not go.
class WindowWalk {
 public:
  explicit WindowWalk(ClientJourney& journey) : journey_(journey) {}

  /// Every id of the window table that has a factory, in the table's order.
  static std::vector<int> openableWindows();
  /// What the screens that open the window hand it; absent for most.
  static Value argumentFor(int id);

  void openAndClose(int id);
  /// The pop-ups that the application makes outside the table: the line-up for a campaign fight,
  /// which returns to the map, and the player's card.
  void openAndCloseFormation();
  void openAndClosePlayerCard();

  /// The counts once the client has settled: tweens done, every figure of the town standing (its
  /// walkers kept from a new stroll until the counts are taken, as behind a window, since each walk
  /// under way holds a timer until its arrival), and the resource cache holding only what is still
  /// in use. The cache keeps anything asked for in the last second, and frees the rest of
  /// what nothing else holds when told to; nothing else caches textures for longer. Sheets and
  /// managers made on first use stay, so a caller counts after a warm-up.
  LiveCounts settledCounts();
  /// How long the counts wait at least, for the tweens to end.
  static constexpr double settleSeconds = 4;
  /// The names of the figures of the scene that are on their way somewhere.
  static std::vector<std::string> walkingFigures();

  /// Runs while each window or pop-up is shown, before it is closed: a benchmark draws there.
  std::function<void()> whileShown;
  /// What is shown then, such as "window 17".
  const std::string& shown() const { return shown_; }

 private:
  /// Checks that the object shows on the screen, then taps its close button and checks that it
  /// has gone, with no window and no pop-up left; or, for a `returnsTo`, with that window open,
  /// which it then closes in turn.
  void closeShown(const Ref<DisplayObject>& window, const std::string& what, int returnsTo = 0);
  /// The window to which closing that one leads; 0 for the hall.
  static int returnOf(int id);
  Ref<DisplayObject> closeButtonOf(const Ref<DisplayObject>& window) const;
  /// Where the game puts the window shown, with its frame.
  Ref<Sprite> windowsPane() const;

  ClientJourney& journey_;
  std::string shown_;
};

}  // namespace pelor::test
