#pragma once

#include "engine/base/Bytes.h"
#include "engine/render/Bitmap.h"

namespace pelor {

/// Decodes a JPEG XR file of 24-bit RGB or 32-bit RGBA. Throws unless it is one, and of the
/// expected size. Safe on any thread, and against hostile data: the work is done by a process of
/// its own, pelor-jxr, which must stand in the same folder as the running program.
Bitmap decodeJpegXr(ByteView file, int width, int height);

/// The same decode in two steps, so that decoders can run side by side while their pixels are
/// taken in one at a time: the process starts with the making of this, and what it decoded waits
/// outside the heap until `pixels` reads it. One thread at a time.
class JpegXrDecode {
 public:
  /// Throws if the process can't be started. The file may go once this returns.
  JpegXrDecode(ByteView file, int width, int height);
  JpegXrDecode(const JpegXrDecode&) = delete;
  JpegXrDecode& operator=(const JpegXrDecode&) = delete;
  /// Ends the process if its pixels were not taken.
  ~JpegXrDecode();

  /// Returns once the process has ended, with its pixels or without.
  void awaitEnd();
  /// Reads the pixels, waiting for them if need be, and throws what went wrong instead. Once only.
  Bitmap pixels();

 private:
  int width_;
  int height_;
  int pixels_ = -1;
  int decoder_ = 0;
  int exitCode_ = 0;
};

}  // namespace pelor
