#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class DelayedCall;
class SweepResource;

/// One block of a sweep's outcome: a title band, the experience and silver gained, and the items,
/// which drop in one after another. It builds itself on the per-frame clock from when it comes on
/// screen, and reports through `onFinished` when the last item has landed.
class OnHookRewardCell : public SpritePane {
 public:
  static constexpr double Width = 521;

  explicit OnHookRewardCell(Ref<SweepResource> reward);

  /// Fixed from the start: it depends on what the block shows.
  static double heightFor(const SweepResource& reward);

  Callback<void()> onFinished;

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  bool hasResources() const;
  /// Where the items, or the word that there are none, begin.
  double itemsTop() const;
  void addTitle();
  void addResources();
  void addItemArea();
  void tick();

  Ref<SweepResource> reward_;
  bool started_ = false;
  int ticks_ = 0;
  std::vector<Ref<DelayedCall>> timers_;
};

}  // namespace pelor
