#include "tests/support/ui/TestUi.h"

#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "tests/support/base/Folders.h"
#include "ui/toolkit/style/Cartoon.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WindowRequest.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

/// Pictures come out as in a window 1280 pixels wide.
constexpr double pixelScale = 1.6;
constexpr double longestStep = 0.05;

}  // namespace

TestUi::TestUi(int height)
    : folders_({.home = runtime.folders().storage(), .install = buildPath("content/application")}),
      stage(Enums::fullWidth, height, pixelScale) {
  Enums::fullHeight = height;
  Global::propUpSp.set(stage->add<Sprite>());
  Global::noteSp.set(stage->add<Sprite>());
  Global::theme.set(make<Cartoon>(stage.get()));
  Global::windowMgr.set(make<WindowManager>());
  windows()->on(GameEvent::WINDOW_OPEN, frame,
                [this](Event& event) { frame->addWindow(event.data().as<WindowRequest>()); });
  windows()->on(GameEvent::WINDOW_CLOSE, frame, &WindowsPane::clear);
}

TestUi::~TestUi() {
  stage->disposeChildren();
  Global::clear();
  for (const WindowRow& row : WindowTable::menu()) WindowTable::setFactory(row.id, nullptr);
  mixer_->dispose();
}

void TestUi::advance(double seconds) {
  do {
    const double step = std::min(seconds, longestStep);
    runtime.settle();
    TestModel::advance(step);
    stage.advance(step);
    seconds -= step;
  } while (seconds > 1e-9);
}

void TestUi::tap(const Ref<DisplayObject>& object) {
  tap(object->globalBounds().center());
}

void TestUi::tap(Point at) {
  // As a player taps again once a close is gone, not on its spot while it holds against a tap too
  // many; `stage.tap` taps at once.
  for (int frames = 0; frames < 60 && CloseHold::holds(at); ++frames)
    advance(TestStage::kFrameSeconds);
  stage.tap(at);
  settle();
}

}  // namespace pelor::test
