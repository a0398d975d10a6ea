#pragma once

#include <map>

#include "engine/base/EventType.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "ui/toolkit/windows/GameTabBar.h"

namespace pelor {
class Event;
class GameList;
}  // namespace pelor

namespace pelor::ui::designation {

/// The two kinds of designations as a column of tabs, with the designations of the selected kind
/// listed right under its tab. Each kind remembers the designation chosen last in it and chooses it
/// again when its tab is chosen, or its first designation the first time, so that the detail
/// beside the list always shows one of the rows listed. It tells only a new choice, as `Select`
/// with its row.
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
  /// By kind, the designation chosen last in it.
  std::map<int, Row<SheetDesignationData>> chosenOf_;
  int shownTab_ = -1;
};

}  // namespace pelor::ui::designation
