#pragma once

#include "engine/base/Ref.h"
#include "engine/render/RenderDevice.h"

namespace pelor {

struct GlDeviceOptions {
  /// Off, compressed textures are unpacked on the CPU as for a driver that cannot read them.
  bool useCompressedTextures = true;
};

/// A device that draws with OpenGL ES 2.0 on the current context, which must be current whenever
/// the device is used. Throws an `Error` of one line, fit to show, when there is no usable context.
Ref<RenderDevice> makeGlDevice(const GlDeviceOptions& options = {});

}  // namespace pelor
