#pragma once

#include "ui/partner/RoleIconCell.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ScrollContainer;
}  // namespace pelor

namespace pelor::ui::partner {

class RoleContent;

/// Every hero that a player can have, by faction: first those that can be summoned now and those
/// owned, then those still short of soul stones. An owned hero opens the hero window, a summonable
/// one is summoned, and another shows where its soul stones come from.
///
/// The grids follow only a change of tab and a new hero; other changes show at the next opening.
class PartnerListLayer : public GameWindows {
 public:
  PartnerListLayer() : GameWindows(790, 367) {}

  /// Where the last list was scrolled to when it closed, for the next one.
  static inline double LastPostion = 0;

  const Ref<RoleContent>& playerList() const { return playerList_; }
  const Ref<RoleContent>& notOwnedList() const { return playerList1_; }

 protected:
  void initialize() override;
  void changeIndex(int oldIndex, int nowIndex) override;
  void onDispose() override;

 private:
  void rebuild();
  void onTapped(const HeroTap& tap);
  void openPartner(const Ref<Role>& role);
  void askToSummon(int roleId, Point start);
  void summon(int roleId, Point start);

  Ref<ScrollContainer> formationList_;
  Ref<RoleContent> playerList_;
  Ref<RoleContent> playerList1_;
  int selectIndex_ = -1;
  InFlight summoning_;
};

}  // namespace pelor::ui::partner
