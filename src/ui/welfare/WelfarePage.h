#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class ImageNumbers;
class InFlight;
class LaceBg;
}  // namespace pelor

namespace pelor::ui::welfare {

struct FaceRequests;
class TwoTabFace;

/// A page of the shared face, 735 x 390: a band along its top, a picture behind the left half, a
/// count in large digits and a tiled list of reward cells in two columns. A page is built from the
/// model when its tab is chosen and is disposed with the next choice.
class WelfarePage : public SpritePane {
 public:
  static constexpr double Width = 735;
  static constexpr double Height = 390;

  explicit WelfarePage(const Ref<TwoTabFace>& face);
  ~WelfarePage() override;

  /// Draws what depends on the model again, every cell included.
  virtual void refresh();

  /// Whether a claim of this kind of window waits for its answer: no cell offers another meanwhile.
  bool claimWaits() const;

  const Ref<GameList>& list() const { return list_; }
  const Ref<ImageNumbers>& count() const { return count_; }

 protected:
  Ref<LaceBg> addBand();
  /// `x`, or the first place on the band clear of the window's tabs, whichever lies further right.
  double besideTabs(double x) const;
  void addBackdrop(const std::string& url);
  /// The digits of a count, at first 0.
  void addCount();
  /// Shows `number` in the digits and hands it to the cells through the list's free slot.
  void showCount(int number);
  template <class Cell>
  void addList(double y, double height) {
    makeList(y, height);
    list_->setItemRendererType<Cell>();
  }

  /// The guards of this kind of window, which outlive it.
  InFlight& claims() const;
  InFlight& purchase() const;
  /// Draws the page that a window of this kind shows then, which may be another one, in another
  /// window, by the time of a reply.
  void refreshShown() const;
  /// That page as a `Page`, or null.
  template <class Page>
  Ref<Page> shownPage() const {
    return refCast<Page>(shownWelfarePage());
  }
  /// For the end of a request: redraws the page shown then, even once this one has gone.
  Callback<void()> refreshShownWhenEnded();

  Weak<TwoTabFace> face_;

 private:
  void makeList(double y, double height);
  Ref<WelfarePage> shownWelfarePage() const;

  FaceRequests& requests_;

  Ref<GameList> list_;
  Ref<ImageNumbers> count_;
};

}  // namespace pelor::ui::welfare
