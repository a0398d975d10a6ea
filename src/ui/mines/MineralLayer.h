#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameImageButton;
class Image;
}  // namespace pelor

namespace pelor::ui::mines {

class MineralContent;
class MineralListPane;

/// The mines: the five mines of a page of one of the three areas, with the way to the player's
/// own mines and steals, the battle log, the rules and the server's search. Everything it shows
/// is the manager's; it asks for the player's mines and for the first page of the first area
/// as it opens, and tells the server when the player leaves.
class MineralLayer : public GameWindows {
 public:
  MineralLayer();
  ~MineralLayer() override;

  bool checkIndex(int oldIndex, int nowIndex) override;
  void changeIndex(int oldIndex, int nowIndex) override;

  const Ref<MineralContent>& content() const { return content_; }
  const Ref<MineralListPane>& strip() const { return strip_; }
  const Ref<GameImageButton>& myMinesButton() const { return myMines_; }
  /// Null while no own mine has a thief.
  const Ref<Image>& thiefBadge() const { return badge_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void onMyMines();
  void onArea(Event& event);
  void selectShownArea();
  void openMyMines();
  void openSteals();
  void search();
  void openLog();
  void openRules();

  Ref<MineralContent> content_;
  Ref<MineralListPane> strip_;
  Ref<GameImageButton> myMines_;
  Ref<Image> badge_;
  /// The tab that the manager's news of an area selects, which asks for nothing.
  int announcedTab_ = -1;
  /// The area of the page shown, as the manager last announced it; the first at opening.
  int shownArea_ = 1;
};

}  // namespace pelor::ui::mines
