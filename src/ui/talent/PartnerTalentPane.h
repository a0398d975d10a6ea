#pragma once

#include "ui/toolkit/heroes/PartnerPaneBase.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class Event;
class GameButton;
class GameList;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::talent {

/// The hero window's talent tab: the hero's talents, opened ones first, then at least one that is
/// not, three cells at least; the talent stones held, and the way to more. An opening reaches the
/// hero whenever its reply comes; the window redraws only while the pane is shown.
class PartnerTalentPane : public PartnerPaneBase {
 public:
  static constexpr double Width = 241;

  PartnerTalentPane();
  ~PartnerTalentPane() override;

  const Ref<GameList>& list() const { return mList_; }
  const Ref<GameButton>& stoneButton() const { return stoneBtn_; }

  /// As a confirmed "open_talent" for slot `slot`, from 1.
  void openTalent(int slot);

 protected:
  void init() override;
  void updata() override;
  void onDispose() override;

 private:
  void onOpenTalent(Event& event);

  Ref<GameButton> stoneBtn_;
  Ref<ResIconLabel> stoneLab_;
  Ref<GameList> mList_;
  InFlight opening_;
};

}  // namespace pelor::ui::talent
