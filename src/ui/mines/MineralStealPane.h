#pragma once

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameLabel;
class GameList;
class MineralResDB;
class MineralStealData;
}  // namespace pelor

namespace pelor::ui::mines {

/// The player's running steals and slaveries, each with its time left: a steal is given up, a
/// slavery rises against its occupier, and a mine's picture turns the mines window to its page.
/// Built again whenever the manager's lists change. Opened with a mine, the list scrolls to that
/// mine's first row the first time it has one.
class MineralStealPane : public DialogFrame {
 public:
  static constexpr double Width = 628;
  static constexpr double Height = 409;

  explicit MineralStealPane(Ref<MineralResDB> mine = nullptr);
  ~MineralStealPane() override;

  const Ref<GameList>& list() const { return list_; }
  /// The word over an empty list.
  const Ref<GameLabel>& emptyWord() const { return empty_; }

 protected:
  void onCreate() override;

 private:
  void build();
  void showWhetherEmpty();
  void onRowButton(Event& event);
  void onRowPicture(Event& event);
  void giveUp(const MineralStealData& row);
  void rise(const Ref<MineralStealData>& row);
  void closePane();

  Ref<MineralResDB> scrollTo_;
  Ref<GameList> list_;
  Ref<GameLabel> empty_;
};

}  // namespace pelor::ui::mines
