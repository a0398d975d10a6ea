/*
 * Draws many labels into one shared texture, in batches. Creating a label only appends it to
 * `labels_` and schedules a flush, which places the entries from `drawnCount_` on. When one does
 * not fit, the packer is emptied and all labels still alive are drawn anew, which wins back the
 * room of the dead ones.
 */
#include "assets/res/label/TextAtlas.h"

#include "engine/base/Trace.h"
#include "engine/display/Juggler.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/SubTexture.h"

namespace pelor {
namespace {

constexpr double kFlushDelaySeconds = 0.1;

TextureData blankPixels() {
  TextureData pixels = TextureData::from(Bitmap(TextAtlas::kWidth, TextAtlas::kHeight));
  pixels.format = PixelFormat::Rgba4;
  return pixels;
}

std::vector<Ref<StaticLabel>> stillAlive(std::span<const Weak<StaticLabel>> labels) {
  std::vector<Ref<StaticLabel>> alive;
  for (const auto& known : labels) {
    if (auto label = known.lock(); label && !label->isDisposed()) alive.push_back(std::move(label));
  }
  return alive;
}

}  // namespace

TextAtlas::TextAtlas() : texture_(make<PixelTexture>(blankPixels(), AlphaMode::Premultiplied)) {
  packer_.resize(kWidth, kHeight);
  texture_->setName("name labels");
}

TextAtlas::~TextAtlas() = default;

int TextAtlas::registerFormat(TextFormat format, std::vector<TextFilter> filters) {
  formats_.push_back({std::move(format), std::move(filters)});
  return static_cast<int>(formats_.size()) - 1;
}

Ref<StaticLabel> TextAtlas::createLabel(const std::string& text, int formatId) {
  return createMultiFormatLabel({{text, formatId}});
}

Ref<StaticLabel> TextAtlas::createMultiFormatLabel(const std::vector<Segment>& segments) {
  StyledText text;
  // The base format and the filters are those of the last segment with an id above 0, or else
  // format 0: ids 2, 0 give format 2. At least one format must be registered, and an unknown id
  // throws.
  const TextFormatPlus* last = &formats_.front();
  for (const auto& [part, formatId] : segments) {
    const TextFormatPlus& format = formats_.at(formatId);
    text.append(part, format.textFormat);
    if (formatId > 0) last = &format;
  }
  auto label = make<StaticLabel>(TextLayout(std::move(text), last->textFormat), last->filters);
  if (isDisposed()) return label;

  labels_.emplace_back(label);
  // One pending call serves all labels made during the delay.
  if (!pendingFlush_) {
    pendingFlush_ = juggler().delayCall({this, &TextAtlas::flushRenderQueue}, kFlushDelaySeconds);
  }
  return label;
}

void TextAtlas::flushRenderQueue() {
  disposeAndReset(pendingFlush_);
  // These are strong references in a list of their own, so `startOver` can replace `labels_`
  // during the loop. It also redraws the labels already placed in this pass, so the loop ends
  // there.
  for (const auto& label : stillAlive(std::span(labels_).subspan(drawnCount_))) {
    if (place(label)) continue;
    startOver(stillAlive(labels_));
    break;
  }
  drawnCount_ = labels_.size();
}

void TextAtlas::reset() {
  disposeAndReset(pendingFlush_);
  packer_.clear();
  labels_.clear();
  drawnCount_ = 0;
}

Ref<Texture> TextAtlas::texture() const {
  return texture_;
}

void TextAtlas::onDispose() {
  // The pending flush has to go first, since it would draw into the disposed texture.
  reset();
  texture_->dispose();
  Object::onDispose();
}

bool TextAtlas::place(const Ref<StaticLabel>& label) {
  Rect region{0, 0, label->width(), label->height()};
  if (!packer_.insertRect(region)) return false;
  // An emptied packer puts its first rectangle at the origin, so the old pixels are wiped once,
  // just before the first new label is drawn.
  const bool isFirst = region.x == 0 && region.y == 0;
  if (isFirst) texture_->setPixels(blankPixels());
  texture_->update(static_cast<int>(region.x), static_cast<int>(region.y), label->draw());
  label->setContent(make<SubTexture>(texture_, region));
  return true;
}

void TextAtlas::startOver(const std::vector<Ref<StaticLabel>>& labels) {
  packer_.clear();
  labels_.assign(labels.begin(), labels.end());
  for (const auto& label : labels) {
    if (place(label)) continue;
    // Its old region now belongs to other labels. The loop goes on, as a smaller label may still
    // fit.
    label->setTexture(nullptr);
    trace("The text atlas has no room for a label");
  }
}

}  // namespace pelor
