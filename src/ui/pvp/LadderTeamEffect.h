#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class LadderTeam;
class MovieClip;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::pvp {

/// The heroes of a new ladder team fly in: they burst out of the middle of the screen, land one
/// after the other on the row's hero line (`targetY`, in design units), each flashing as it
/// lands, and a last flash runs over the row. A second after it begins, `effectOver` says that the
/// row may show itself again; the effect then removes itself when its flash ends, and at the latest
/// ten seconds after it was made, whatever its clips do.
class LadderTeamEffect : public SpritePane {
 public:
  static constexpr double Width = 800;

  LadderTeamEffect(Ref<LadderTeam> team, Callback<void()> effectOver);
  ~LadderTeamEffect() override;

  double targetY() const { return targetY_; }
  void setTargetY(double y) { targetY_ = y; }

  const std::vector<Ref<RoleIcon>>& icons() const { return icons_; }
  bool hasEnded() const { return ended_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onLoaded();
  void step();
  void land(std::size_t index);
  void close();
  void tellOver();
  void finish();

  Ref<LadderTeam> team_;
  Callback<void()> effectOver_;
  double targetY_ = 0;
  std::vector<Ref<RoleIcon>> icons_;
  std::vector<bool> flying_;
  std::size_t stepIndex_ = 0;
  bool closing_ = false;
  bool told_ = false;
  bool ended_ = false;
};

}  // namespace pelor::ui::pvp
