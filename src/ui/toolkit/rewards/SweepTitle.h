#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class MovieClip;

/// The flourish that marks the end of a sweep's runs. It plays once when it comes on screen, over a
/// glow that keeps turning, and then reports through `onFinished`. It takes no touches.
class SweepTitle : public SpritePane {
 public:
  static constexpr double Width = 521;
  static constexpr double Height = 120;

  SweepTitle() : SpritePane(Width, Height) {}

  Callback<void()> onFinished;

 protected:
  void onCreate() override;
  void onAddedToStage() override;
  void onDispose() override;

 private:
  bool started_ = false;
  Ref<MovieClip> glow_;
  Ref<MovieClip> title_;
};

}  // namespace pelor
