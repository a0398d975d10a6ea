#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameLabel;
}  // namespace pelor

namespace pelor::ui::welfare {

class WelfarePage;

/// The face that the growth fund and the returning players' rewards share: a 735 x 430 panel with
/// a title plate and two tabs, each of which builds a fresh page from the model whenever it is
/// chosen. The title shows the chosen tab's label.
///
/// The face keeps the requests in flight, so that a page built again while a claim or a purchase
/// waits for its answer cannot send it a second time. Their answers still write the model after the
/// window has gone; they redraw whichever page shows then.
class TwoTabFace : public GameWindows {
 public:
  static constexpr double Width = 735;
  static constexpr double Height = 430;
  static constexpr double PageY = 40;

  TwoTabFace();
  ~TwoTabFace() override;

  bool checkIndex(int oldIndex, int nowIndex) override { return oldIndex != nowIndex; }
  void changeIndex(int oldIndex, int nowIndex) override;

  /// -1 before the tabs are set.
  int selectedTab() const { return selected_; }
  /// Chooses a tab as a tap on it would.
  void selectTab(int index);
  const Ref<WelfarePage>& page() const { return page_; }
  const Ref<GameLabel>& title() const { return title_; }

  /// One reward claim at a time, of either tab.
  InFlight& claims() { return claims_; }
  /// One purchase at a time.
  InFlight& purchase() { return purchase_; }
  /// Draws the page shown again from the model.
  void refreshPage();
  /// Where the tabs end to the right, in the face's units: what a page puts on its band beside the
  /// tabs starts after it.
  double tabsEnd() const;

 protected:
  void initialize() override;
  void onDispose() override;

  /// The labels of the two tabs.
  virtual std::vector<std::string> tabLabels() const = 0;
  virtual Ref<WelfarePage> makePage(int tab) = 0;

 private:
  Ref<GameLabel> title_;
  Ref<WelfarePage> page_;
  std::vector<std::string> labels_;
  int selected_ = -1;
  InFlight claims_;
  InFlight purchase_;
};

}  // namespace pelor::ui::welfare
