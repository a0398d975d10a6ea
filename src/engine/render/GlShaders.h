#pragma once

#include <array>
#include <map>

#include "engine/render/RenderDevice.h"

namespace pelor {

/// The shader programs of the GL device. Each draw call gets the simplest one that will do, since
/// on a software renderer every instruction counts. They are compiled when first needed.
class GlShaders {
 public:
  enum Attribute : unsigned { kPosition, kTexCoords, kColor, kUnit };

  /// For each unit, what its texture coordinates are multiplied by, across and down.
  using Stretches = std::array<float, DrawCall::kMaxTextures * 2>;
  static constexpr Stretches kUnstretched{1, 1, 1, 1, 1, 1, 1, 1};

  /// Makes the program for `call` current and sets its uniforms. Throws when it does not compile.
  void use(const DrawCall& call, const RenderTarget& target, const Stretches& stretches);

  /// What one program can do.
  struct Features {
    std::size_t textureCount = 0;
    bool straightAlpha = false;
    bool coverage = false;
    bool brightness = false;

    friend auto operator<=>(const Features&, const Features&) = default;
  };

 private:
  struct Program {
    unsigned id = 0;
    int projection = -1;
    int straight = -1;
    int coverage = -1;
    int brightness = -1;
    int stretch = -1;
  };

  static Program build(const Features& features);

  std::map<Features, Program> programs_;
};

}  // namespace pelor
