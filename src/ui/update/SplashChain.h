#pragma once

#include <deque>
#include <filesystem>

#include "engine/base/Callback.h"
#include "engine/runtime/Timer.h"

namespace pelor {
class Texture;
}

namespace pelor::ui::update {

/// Loads the splash pictures one after another, and gives each that loads two seconds.
class SplashChain : public Object {
 public:
  SplashChain(Callback<void(const Ref<Texture>&)> show, Callback<void()> ended);

  /// Later calls do nothing.
  void start();
  bool hasEnded() const { return hasEnded_; }

 private:
  void loadNext();
  void onLoaded(const Ref<Texture>& picture);

  Callback<void(const Ref<Texture>&)> show_;
  Callback<void()> ended_;
  /// The first is the one being loaded.
  std::deque<std::filesystem::path> files_;
  Timer displayTimer_;
  bool hasStarted_ = false;
  bool hasEnded_ = false;
};

}  // namespace pelor::ui::update
