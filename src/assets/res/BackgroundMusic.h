#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/runtime/Current.h"

namespace pelor {

class DelayedCall;
class Sound;

/// The present and the outgoing music, with their cross-fade. `Res` owns it, and the static side of
/// `Sound` is the way to it.
class BackgroundMusic : public Object, public Current<BackgroundMusic> {
 public:
  void play(const std::string& name, bool fadeIn);
  void stop();
  void pause();
  void resume();

 protected:
  void onDispose() override;

 private:
  void beginFade();
  void fadeStep();

  Ref<Sound> current_;
  Ref<Sound> outgoing_;
  Ref<DelayedCall> fadeTimer_;
  bool isPaused_ = false;
};

}  // namespace pelor
