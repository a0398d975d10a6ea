#pragma once

#include "engine/display/Quad.h"
#include "engine/render/Texture.h"

namespace pelor {

/// A quad that shows a texture, tinted by its colour. It starts at the texture's size. Without a
/// texture it draws nothing, which suits a picture that is still loading.
///
/// A trimmed texture is shown whole and in one tint: the settings of single corners do not apply.
class Image : public Quad {
 public:
  explicit Image(Ref<Texture> texture = nullptr);

  const Ref<Texture>& texture() const { return texture_; }
  /// Stretches the new texture over the present size; `readjustSize` takes on its own.
  void setTexture(Ref<Texture> texture);
  void readjustSize();

 protected:
  void render(Painter& painter) override;
  void onDispose() override;

 private:
  Ref<Texture> texture_;
};

}  // namespace pelor
