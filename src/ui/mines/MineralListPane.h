#pragma once

#include "engine/controls/Control.h"

namespace pelor {
class GameImageButton;
class GameList;
}  // namespace pelor

namespace pelor::ui::mines {

/// The strip of the area's page numbers, six to a strip page, with an arrow to each side. The
/// selected number is the page that the manager shows; a tap on a number asks for its page.
class MineralListPane : public Control {
 public:
  static constexpr double Width = 460;
  static constexpr double Height = 65;
  static constexpr int NumbersPerStrip = 6;

  const Ref<GameList>& list() const { return list_; }
  const Ref<GameImageButton>& leftArrow() const { return left_; }
  const Ref<GameImageButton>& rightArrow() const { return right_; }

 protected:
  void onCreate() override;

 private:
  void onPages();
  void onPage(Event& event);
  void onNumber(Event& event);
  void showPage(int page);
  void turnBack();
  void turnOn();
  void onScroll();

  Ref<GameList> list_;
  Ref<GameImageButton> left_;
  Ref<GameImageButton> right_;
};

}  // namespace pelor::ui::mines
