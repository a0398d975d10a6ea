#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace pelor {

class MoveSprite;
class Sprite;

/// The pages of a window that slide into each other (`MoveSprite`): the page shown and, while a
/// turn runs, the page that comes in. Turned forward, the new page comes in from the right while
/// the shown one leaves to the left; turned back, it comes from the left and the shown one leaves
/// to the right. When the new page has arrived, the one it replaced is disposed.
///
/// The window makes its pages and adds them where it wants them. It holds this as a member, and
/// disposes it with itself.
class PageTurn : public Object {
 public:
  PageTurn();
  ~PageTurn() override;

  /// Absent before the first page, and after disposal.
  const Ref<MoveSprite>& page() const { return page_; }
  /// The page that slides in, until its slide ends.
  const Ref<MoveSprite>& incoming() const { return incoming_; }

  /// Shows `page`, which the window has added, in place of the page shown, which goes at once.
  void show(Ref<MoveSprite> page);
  /// Adds `next` to `host` at `index` (on top for -1) and slides it in. Refused, with `next` left
  /// alone, while another turn runs or before any page is shown.
  bool turn(Sprite& host, const Ref<MoveSprite>& next, bool forward, int index = -1);

 protected:
  void onDispose() override;

 private:
  void slideEnded(const Ref<MoveSprite>& page);

  Ref<MoveSprite> page_;
  Ref<MoveSprite> incoming_;
};

}  // namespace pelor
