/*
 * Turns an icon's data into stacked images and a count. setData reads the record through the
 * virtual readData, setImageInfo stores the result and marks what has changed, and draw later
 * rebuilds only the marked parts. Subclasses change the look by overriding readData, refreshIcon
 * or refreshLabelData. Layers are stacked by slot number, whatever the order in which they are
 * added.
 */
#include "ui/toolkit/icons/IconBase.h"

#include <algorithm>
#include <limits>

#include "assets/res/Res.h"
#include "engine/base/Error.h"
#include "ui/toolkit/labels/ImageNumbers.h"

namespace pelor {
namespace {

constexpr double standardIconSize = 70;
constexpr double standardFrameSize = 90;
constexpr int countGlyphSet = 101;
constexpr int countGlyphGap = -3;
constexpr double countHeight = 16;
/// From here on a count is shown in thousands.
constexpr int longCount = 100'000;

}  // namespace

IconBase::IconBase(std::string bgUrl)
    : IconBase(std::move(bgUrl), standardIconSize, standardFrameSize) {}

IconBase::IconBase(std::string bgUrl, double iconSize, double frameSize)
    : bgUrl_(std::move(bgUrl)), iconSize_(iconSize), frameSize_(frameSize) {}

IconBase::~IconBase() = default;

Ref<IconBase> IconBase::of(const Ref<IiconBaseData>& data, double scaleOff) {
  const auto icon = make<IconBase>();
  icon->setScaleOff(scaleOff);
  icon->setData(data);
  return icon;
}

void IconBase::setData(Ref<IiconBaseData> data) {
  if (isDisposed()) return;
  data_ = std::move(data);
  // If reading the record fails, the icon is emptied instead of keeping the pictures of its former
  // data.
  if (!guarded("Showing an icon", [this] { readData(data_); })) readData(nullptr);
}

void IconBase::readData(const Ref<IiconBaseData>& data) {
  if (!data) return setImageInfo("");
  setImageInfo(data->url(isDisabled_), data->qualitycolor(), data->qualityurl(), data->maskurl(),
               data->countNum());
}

void IconBase::setImageInfo(std::string iconUrl, int quality, std::string qualityUrl,
                            std::string maskurl, int count) {
  // Pictures and count have separate flags, so a new count alone does not make draw rebuild the
  // images.
  change(pictures_,
         Pictures{std::move(iconUrl), quality, std::move(qualityUrl), std::move(maskurl)},
         Invalid::Data);
  change(count_, count, INVALIDATION_FLAG_TEXT);
}

void IconBase::hideCount() {
  // No count below the largest int reaches this minimum, so refreshLabelData removes the label.
  setMinShowCount(std::numeric_limits<int>::max());
}

void IconBase::setDisabled(bool disabled) {
  // The picture's path depends on the disabled state, so the data must be read again when it
  // changes.
  if (std::exchange(isDisabled_, disabled) != disabled) setData(data_);
}

void IconBase::setEnabledImage(bool shown) {
  if (std::exchange(enabledImage_, shown) == shown) return;
  // The image is only taken out, not disposed of, and goes back in at the next selection with the
  // position it was first given.
  if (!shown) return removeChild(selectImage_);
  if (!selectImage_) {
    selectImage_ = Res::getImage("roleIcon/enabled_icon");
    selectImage_->setPosition(width() - 45, height() - 40);
  }
  addToSlot(selectImage_, selectionSlot());
}

void IconBase::setAlpha(double alpha) {
  // Kept as well as applied, since addPicture gives it to each picture made later.
  pictureAlpha_ = std::clamp(alpha, 0.0, 1.0);
  if (picture_) picture_->setAlpha(pictureAlpha_);
}

// Puts a child at the depth of its slot. Its index is the number of occupied slots below it: with
// slots 1 and 3 taken, a child for slot 2 goes in at index 1. This relies on slots_ being sorted
// by slot.
void IconBase::addToSlot(const Ref<DisplayObject>& child, int slot) {
  if (isDisposed() || child->isDisposed()) return;
  // Checked before anything is moved, so a refused child stays where it was. Adding a child again
  // to the slot it already holds is refused too.
  if (slots_.contains(slot)) throw Error("the icon has that slot already");
  removeChild(child);
  const auto entry = slots_.emplace(slot, child.get()).first;
  addChildAt(child, static_cast<int>(std::distance(slots_.begin(), entry)));
}

// Frees the slot of a child that leaves. slots_ holds bare pointers, and a stale entry would both
// block the slot and shift the indices that addToSlot works out.
void IconBase::onChildRemoved(DisplayObject& child) {
  std::erase_if(slots_, [&](const auto& entry) { return entry.second == &child; });
}

void IconBase::draw() {
  if (isInvalid(Invalid::Data)) {
    // The old images must free their slots first, or addToSlot would throw when refreshIcon fills
    // them again.
    disposeImages();
    refreshIcon();
  }
  if (isInvalid(INVALIDATION_FLAG_TEXT)) refreshLabelData();
  // Position and visibility come last, as the steps above may just have made new layers.
  layoutContent();
  refreshDisplayVisiable();
}

void IconBase::refreshIcon() {
  // The background stands in for a missing picture; with a picture it is left out.
  if (pictures_.url.empty()) addBorder(frameSize_, BorderSlot);
  addPicture(iconSize_, PictureSlot);
  addFrame();
  if (!pictures_.maskUrl.empty()) addMask(pictures_.maskUrl, iconSize_);
}

void IconBase::addBorder(double side, int slot) {
  border_ = addSquare(bgUrl_, side, slot);
}

void IconBase::addPicture(double side, int slot) {
  if (pictures_.url.empty()) return;
  picture_ = addSquare(pictures_.url, side, slot);
  picture_->setAlpha(pictureAlpha_);
  picture_->setColor(iconColor_);
}

void IconBase::addFrame() {
  if (pictures_.quality >= 1) frame_ = addSquare(pictures_.qualityUrl, frameSize_, FrameSlot);
}

void IconBase::addMask(const std::string& path, double side) {
  mask_ = addSquare(path, side, MaskSlot);
}

Ref<Image> IconBase::addSquare(const std::string& path, double side, int slot) {
  const double length = side * scaleOff_;
  const auto image = Res::getImage(path);
  // Centred in the icon: a side of 70 at scale 1 in a width of 90 leaves 10 at the left and right.
  image->place({(width() - length) / 2, (height() - length) / 2, length, length});
  addToSlot(image, slot);
  return image;
}

void IconBase::disposeImages() {
  for (Ref<Image>* image : {&border_, &picture_, &frame_, &mask_}) disposeAndReset(*image);
}

void IconBase::refreshLabelData() {
  // A count under the minimum removes the label altogether; showGlyphs makes a new one when it is
  // needed again.
  if (count_ < minShowCount_) return disposeAndReset(countLabel_);
  showGlyphs(count_ < longCount ? std::to_string(count_) : fmt::format("{}w", count_ / 1000), 'w',
             "wan");
}

void IconBase::showLevelGlyphs(const std::string& level) {
  // Level "12" becomes "l12", whose first character is drawn with the "lv" glyph. It uses the same
  // label as the count, so an icon shows one or the other.
  showGlyphs(level.empty() ? "" : "l" + level, 'l', "lv");
}

// The sign and its key matter only while the label is being made; later calls change just the
// text. An icon must therefore keep to one sign for as long as its label lives.
void IconBase::showGlyphs(std::string text, char sign, const char* signKey) {
  if (!countLabel_) {
    GlyphSet glyphs{.type = countGlyphSet, .gap = countGlyphGap, .keys = {{sign, signKey}}};
    glyphs.characters += sign;
    countLabel_ = make<ImageNumbers>(std::move(glyphs));
    countLabel_->right();
    addToSlot(countLabel_, CountSlot);
  }
  countLabel_->setText(std::move(text));
}

void IconBase::layoutContent() {
  // The label spans the full width along the lower edge, so its own alignment decides where the
  // digits stand.
  if (countLabel_) countLabel_->place({.y = height() - countHeight, .width = width()});
}

void IconBase::refreshDisplayVisiable() {
  // The background and the selection image are not in this list and stay visible when isAlpha_ is
  // false.
  for (const auto& layer :
       std::initializer_list<Ref<DisplayObject>>{picture_, frame_, mask_, countLabel_}) {
    if (layer) layer->setVisible(isAlpha_);
  }
}

void IconBase::onDispose() {
  data_.reset();
  disposeImages();
  disposeAndReset(selectImage_);
  disposeAndReset(countLabel_);
  Control::onDispose();
}

}  // namespace pelor
