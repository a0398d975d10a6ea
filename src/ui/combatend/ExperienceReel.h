#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {
class AddExpRole;
class DelayedCall;
class DropIcon;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::combatend {

/// The lower half of a result screen: an experience pane for each hero of the line-up, one every
/// 0.1 s, then the drops, one at a time. Screens that show both share it.
///
/// An empty slot (id 0) uses up its 0.1 s and shows nothing; so does a hero that the player does
/// not own, such as a hired mercenary, whose experience is not the player's to show.
///
/// Events: `Complete` when the last drop is in place, or at once after the panes when there is
/// none.
class ExperienceReel : public Sprite {
 public:
  static constexpr double PaneStep = 102;
  static constexpr double DropStep = 62;
  static constexpr double DropsY = 130;

  /// `width` is the screen's, on which the rows are centred.
  ExperienceReel(std::vector<int> roles, RecordList<ResourceDB> drops, double width);
  ~ExperienceReel() override;

  /// Starts the panes; call once.
  void start();

  const std::vector<Ref<AddExpRole>>& panes() const { return panes_; }
  const std::vector<Ref<DropIcon>>& dropIcons() const { return dropIcons_; }

 protected:
  void onDispose() override;

 private:
  void nextPane();
  void nextDrop();
  void showTooltip(const Ref<ResourceDB>& reward);

  std::vector<int> roles_;
  RecordList<ResourceDB> drops_;
  double width_;
  std::size_t roleIndex_ = 0;
  std::size_t itemIndex_ = 0;
  double paneX_ = 0;
  std::vector<Ref<AddExpRole>> panes_;
  std::vector<Ref<DropIcon>> dropIcons_;
  Ref<DelayedCall> paneCall_;
};

}  // namespace pelor::ui::combatend
