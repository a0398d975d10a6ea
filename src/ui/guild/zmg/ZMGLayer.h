#pragma once

#include <set>
#include <vector>

#include "engine/display/Animatable.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Sprite;
}

namespace pelor::ui::guild {

class ZMGListPane;
class ZMGMsgPane;
class ZMGNode;
class ZMGNodeDate;
class ZMGTitlePane;

/// The guild race as a map, full screen: each racing guild a marker on a node of the track, which
/// walks to the next node while the race runs, and the foe that waits there; the phase's time
/// left above, the latest fight and the rules below, and the drawer of guilds at the left. It is
/// opened once the registration is answered, follows the race's pushes, closes itself when the
/// race is over, and ends the server's updates when it goes.
class ZMGLayer : public GameWindows, public Animatable {
 public:
  static constexpr double BandHeight = 450;
  static constexpr double MapWidth = 800;
  static constexpr double MapHeight = 605;
  static constexpr double SlideSeconds = 0.2;

  ZMGLayer();
  ~ZMGLayer() override;

  void advanceTime(double seconds) override;

  /// The marker sprites, in the order of the last rebuild.
  const std::vector<Ref<ZMGNode>>& markers() const { return pool_; }
  const Ref<Sprite>& markerLayer() const { return markerLayer_; }
  const Ref<ZMGListPane>& drawer() const { return drawer_; }
  const Ref<ZMGMsgPane>& messageBar() const { return message_; }
  const Ref<ZMGTitlePane>& titleBar() const { return title_; }
  bool isSliding() const { return sliding_ > 0; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void rebuild();
  void place(const Ref<ZMGNodeDate>& marker, std::size_t& index, bool onTop);
  void onActivity();
  void toggleDrawer();
  void onSlid();

  double bandY_ = 0;
  Ref<Sprite> markerLayer_;
  std::vector<Ref<ZMGNode>> pool_;
  Ref<ZMGTitlePane> title_;
  Ref<ZMGMsgPane> message_;
  Ref<ZMGListPane> drawer_;
  int sliding_ = 0;
  /// The ids that named no row, each traced once.
  std::set<int> tracedNodes_;
  std::set<int> tracedFoes_;
};

}  // namespace pelor::ui::guild
