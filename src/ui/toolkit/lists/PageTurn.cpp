/*
 * Runs one turn at a time: `turn` starts both slides and holds the newcomer in `incoming_`, and
 * the end of its slide hands it to `show`, which disposes the page it replaces.
 */
#include "ui/toolkit/lists/PageTurn.h"

#include <utility>

#include "ui/toolkit/lists/MoveSprite.h"

namespace pelor {
namespace {

/// How far the page that leaves moves, and from where one comes back.
constexpr double aside = 100;

}  // namespace

PageTurn::PageTurn() = default;

PageTurn::~PageTurn() = default;

void PageTurn::show(Ref<MoveSprite> page) {
  // Showing the page that is already shown must not dispose it.
  if (page_ && page_ != page) page_->dispose();
  page_ = std::move(page);
}

bool PageTurn::turn(Sprite& host, const Ref<MoveSprite>& next, bool forward, int index) {
  if (isDisposed() || incoming_ || !page_ || !next) return false;
  // Forward, the newcomer starts at 800 and the old page leaves to -100; back, they use -100 and
  // 100.
  next->updateState(forward ? MoveSprite::Width : -aside, 0);
  page_->playAm(forward ? -aside : aside, 0);
  next->moveOver = {this, &PageTurn::slideEnded};
  incoming_ = next;
  if (index < 0) {
    host.addChild(next);
  } else {
    host.addChildAt(next, index);
  }
  next->playAm(0, 1);
  return true;
}

void PageTurn::slideEnded(const Ref<MoveSprite>& page) {
  if (page != incoming_) return;
  incoming_ = nullptr;
  page->setAlpha(1);
  page->moveOver = nullptr;
  show(page);
}

void PageTurn::onDispose() {
  page_ = nullptr;
  incoming_ = nullptr;
  Object::onDispose();
}

}  // namespace pelor
