#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class ResourceDB;
class ScrollContainer;
class SweepResource;

/// Plays out what a sweep brought, block after block: each run, a flourish for the end, the bonus
/// of the whole sweep, and an OK button, each only once the one before has finished. It changes
/// nothing: the bag and the currencies follow the server's pushes.
///
/// Shown through `WindowManager::popUp`. It closes only by its OK button; `onClosed` runs once when
/// it leaves the screen, however it leaves.
class OnHookPane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 521;
  /// Its height where the screen has room; on a lower screen it takes the screen's height less
  /// its frame and a margin, so that the frame and OK stay on the screen.
  static constexpr double Height = 450;
  static constexpr double Gap = 20;
  /// Its height on the present screen.
  static double heightOnScreen();

  OnHookPane(RecordList<SweepResource> runs, RecordList<ResourceDB> bonus,
             StrongCallback<void()> onClosed);

 protected:
  void addToStageHandler() override;
  void onRemovedFromStage() override;
  void onDispose() override;

 private:
  /// Adds the next block, or the OK row once all have been shown.
  void addInfoHandler();
  void append(const Ref<DisplayObject>& block);
  void scrollToNewest();
  void addOkRow();
  void onOk();
  void runClosed();

  RecordList<SweepResource> runs_;
  std::size_t nextRun_ = 0;
  RecordList<ResourceDB> bonus_;
  StrongCallback<void()> onClosed_;
  Ref<ScrollContainer> blocks_;
  bool titleAdded_ = false;
  bool bonusShown_ = false;
  bool done_ = false;
  double total_ = 0;
  /// Where each block begins in the scrolled content, in the order they came.
  std::vector<double> tops_;
  /// Lets the view scroll past the last block, down to a block's top.
  Ref<DisplayObject> filler_;
};

}  // namespace pelor
