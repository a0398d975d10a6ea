#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ComposeDate;
class Event;
class GameGroupedList;
class GameList;
class Role;
}  // namespace pelor

namespace pelor::ui::fate {

/// Gives each hero one fate partner. The owned heroes stand on the left; the partners that the
/// selected one may take stand on the right, exclusive ones first, each with a button that binds
/// it, releases it, or asks to take it from the hero that holds it.
///
/// Its argument is the hero window's `ComposeDate`, whose hero is selected first; closing reopens
/// the hero window on that hero, whichever is selected by then. An accepted bind or release reaches
/// the hero's record even after the window has gone; the rows redraw only while it is shown.
class RoleFateLayer : public GameWindows {
 public:
  RoleFateLayer();
  ~RoleFateLayer() override;

  void setData(Value data) override;
  void close() override;

  const Ref<GameList>& heroList() const { return roleList_; }
  const Ref<GameGroupedList>& candidateList() const { return fateList_; }
  /// The hero whose partners are shown, or none.
  Ref<Role> selected() const;

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  bool isShown() const;
  void buildCandidates();
  void onSelectFate(Event& event);
  void onBound(const Ref<Role>& hero, int partnerId, int result);
  void onReleased(int result, Ref<Role> hero);

  Ref<ComposeDate> composedate_;
  Ref<GameList> roleList_;
  Ref<GameGroupedList> fateList_;
};

}  // namespace pelor::ui::fate
