#pragma once

#include <memory>

namespace pelor {

/// Tells what the back buffer of the current OpenGL context's window holds, as EGL or GLX say it
/// with their buffer age extensions. Found when made, for the context current then.
class BufferAge {
 public:
  BufferAge();
  ~BufferAge();
  BufferAge(const BufferAge&) = delete;
  BufferAge& operator=(const BufferAge&) = delete;

  /// How many frames ago, counted in swaps, what the back buffer holds was drawn: 1 when it holds
  /// the last frame shown. 0 when nothing from before is known to be there, which is what a driver
  /// without the extension answers.
  int current() const;

 private:
  struct Egl;
  struct Glx;
  std::unique_ptr<Egl> egl_;
  std::unique_ptr<Glx> glx_;
};

}  // namespace pelor
