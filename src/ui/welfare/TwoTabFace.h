#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameLabel;
}  // namespace pelor

namespace pelor::ui::welfare {

class TwoTabFace;
class WelfarePage;

/// What the windows of one kind share, and keep once a window has gone: the requests in flight and
/// the window of that kind shown now. A window closed and opened again while a purchase or a claim
/// waits cannot send it a second time, and the answer redraws the window shown then.
struct FaceRequests {
  /// One reward claim at a time, of either tab.
  InFlight claims;
  /// One purchase at a time.
  InFlight purchase;
  Weak<TwoTabFace> shown;

  /// Draws the page of the window shown again from the model, if a window of the kind is open.
  void redrawShown() const;
  /// That page, or null.
  Ref<WelfarePage> shownPage() const;
};

/// The face that the growth fund and the returning players' rewards share: a 735 x 430 panel with
/// a title plate and two tabs, each of which builds a fresh page from the model whenever it is
/// chosen. The title shows the chosen tab's label.
///
/// Each kind of face keeps its requests in flight apart from the window, so that neither a page
/// built again nor a window opened again while a claim or a purchase waits for its answer can send
/// it a second time. Their answers still write the model after the window has gone; they redraw
/// whichever page shows then.
class TwoTabFace : public GameWindows {
 public:
  static constexpr double Width = 735;
  static constexpr double Height = 430;
  static constexpr double PageY = 40;

  explicit TwoTabFace(FaceRequests& requests);
  ~TwoTabFace() override;

  bool checkIndex(int oldIndex, int nowIndex) override { return oldIndex != nowIndex; }
  void changeIndex(int oldIndex, int nowIndex) override;

  /// -1 before the tabs are set.
  int selectedTab() const { return selected_; }
  /// Chooses a tab as a tap on it would.
  void selectTab(int index);
  const Ref<WelfarePage>& page() const { return page_; }
  const Ref<GameLabel>& title() const { return title_; }

  FaceRequests& requests() const { return requests_; }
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
  FaceRequests& requests_;
};

}  // namespace pelor::ui::welfare
