#pragma once

#include "engine/base/EventType.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "ui/toolkit/windows/GameTabBar.h"

namespace pelor {
class Event;
class GameList;
}  // namespace pelor

namespace pelor::ui::designation {

/// The two kinds of designations as a column of tabs, with the designations of the selected kind
/// listed right under its tab. It remembers the designation chosen last in either kind, and tells
/// only a new choice, as `Select` with its row; a kind that lacks it shows no row selected.
class DesignationList : public GameTabBar {
 public:
  static constexpr EventType Select = "select";
  static constexpr double TabWidth = 130;
  static constexpr double ListHeight = 240;

  DesignationList();
  ~DesignationList() override;

  const Ref<GameList>& list() const { return list_; }
  const Row<SheetDesignationData>& chosen() const { return chosen_; }

  void changeIndex(int oldIndex, int nowIndex) override;

 protected:
  void onCreate() override;
  std::vector<Ref<DisplayObject>> arrangedChildren() const override;

 private:
  void fill(int kind);
  void onRowSelected();

  Ref<GameList> list_;
  Row<SheetDesignationData> chosen_;
  int shownTab_ = -1;
};

}  // namespace pelor::ui::designation
