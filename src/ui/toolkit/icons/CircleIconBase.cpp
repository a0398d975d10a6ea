/*
 * Adapts the general icon to a round shape by overriding three of its steps: which images are
 * read, how they are stacked and how the count is aligned.
 */
#include "ui/toolkit/icons/CircleIconBase.h"

#include <fmt/core.h>

#include "ui/toolkit/labels/ImageNumbers.h"

namespace pelor {
namespace {

constexpr double pictureSize = 50;
constexpr double borderSize = 81;
constexpr double maskSize = 46;

}  // namespace

void CircleIconBase::readData(const Ref<IiconBaseData>& data) {
  if (!data) return IconBase::readData(data);
  const int quality = data->qualitycolor();
  // The sheet's own quality picture is passed over for a ring chosen by number: quality 3 gives
  // "icon/quality/circle_3".
  setImageInfo(data->url(isDisabled()), quality, fmt::format("icon/quality/circle_{}", quality),
               data->maskurl(), data->countNum());
}

void CircleIconBase::refreshIcon() {
  // The two change places: the ring covers the picture's corners.
  addPicture(pictureSize, BorderSlot);
  addBorder(borderSize, PictureSlot);
  addFrame();
  if (!pictures().maskUrl.empty()) addMask(pictures().maskUrl + "_circle", maskSize);
}

void CircleIconBase::refreshLabelData() {
  // The base may create the label, aligned right, or dispose of it, so centring comes afterwards
  // and checks that it exists.
  IconBase::refreshLabelData();
  if (countLabel()) countLabel()->center();
}

}  // namespace pelor
