#pragma once

#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/windows/IGameTabBar.h"

namespace pelor {
class GameImageButton;
class GameLabel;
class GameList;
class GameTabBar;
class Image;
class MineralResDB;
}  // namespace pelor

namespace pelor::ui::mines {

class MineralPaneContent;

/// The mines that the player occupies, as the manager listed them when the pane opened, and for
/// the selected one its occupation or its slaves; from here the player fights the thief of a mine
/// and turns the mines window to its page. Opened with a mine, that one is selected; with a mine
/// that the list lacks, or none, the first. An empty list leaves the tabs without a mine.
class MyMineralPane : public DialogFrame, public IGameTabBar {
 public:
  static constexpr double Width = 625;
  static constexpr double Height = 409;

  explicit MyMineralPane(Ref<MineralResDB> mine = nullptr);
  ~MyMineralPane() override;

  const Ref<GameList>& list() const { return list_; }
  const Ref<GameTabBar>& tabs() const { return tabs_; }
  const Ref<MineralPaneContent>& content() const { return content_; }
  Ref<MineralResDB> selectedMine() const;
  const Ref<GameImageButton>& jumpButton() const { return jump_; }

  bool checkIndex(int oldIndex, int nowIndex) override;
  void changeIndex(int oldIndex, int nowIndex) override;

 protected:
  void onCreate() override;

 private:
  void onSelect();
  void updateHints();
  void fightThief();
  void jumpToPage();

  Ref<MineralResDB> opened_;
  Ref<GameList> list_;
  Ref<GameTabBar> tabs_;
  Ref<MineralPaneContent> content_;
  Ref<GameLabel> name_;
  Ref<GameImageButton> jump_;
  Ref<Image> hintUp_;
  Ref<Image> hintDown_;
};

}  // namespace pelor::ui::mines
