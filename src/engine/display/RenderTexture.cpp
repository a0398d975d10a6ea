#include "engine/display/RenderTexture.h"

#include <cmath>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/display/Stage.h"
#include "engine/render/Painter.h"

namespace pelor {
namespace {

/// Rounds up, but not for the noise that multiplying by a scale leaves.
int pixelsFor(double units, double scale) {
  constexpr double kNoise = 1e-6;
  return toInt32(std::ceil(units * scale - kNoise));
}

}  // namespace

RenderTexture::RenderTexture(double width, double height, double scale)
    : RootTexture(pixelsFor(width, scale), pixelsFor(height, scale), AlphaMode::Premultiplied,
                  scale) {}

void RenderTexture::draw(const Ref<DisplayObject>& object) {
  draw(object, Matrix(object->transformationMatrix()));
}

void RenderTexture::draw(const Ref<DisplayObject>& object, const Matrix& matrix) {
  if (isDisposed()) return;
  const Ref<Stage> stage = Stage::hasCurrent() ? &Stage::current() : nullptr;
  if (stage) stage->validate();

  // An image of this very texture within the object is left out.
  hasPicture_ = false;
  picture_.clear();
  Painter painter(picture_, pixelWidth(), pixelHeight());
  painter.transform(Matrix::scaling(scale(), scale()));
  object->paint(painter, matrix);
  hasPicture_ = gpuCopyIsStale_ = true;
  contentChanged();

  // At once where possible: the textures that were drawn may be changed or disposed next.
  if (stage && stage->device()) prepare(*stage->device());
}

void RenderTexture::onDispose() {
  hasPicture_ = false;
  picture_.clear();
  RootTexture::onDispose();
}

TextureHandle RenderTexture::createOn(RenderDevice& device) {
  gpuCopyIsStale_ = true;
  return device.createTarget(pixelWidth(), pixelHeight());
}

void RenderTexture::refreshOn(RenderDevice& device, TextureHandle handle) {
  if (std::exchange(gpuCopyIsStale_, false)) {
    picture_.submit(device, {handle, pixelWidth(), pixelHeight()}, Rgba{});
  }
}

}  // namespace pelor
