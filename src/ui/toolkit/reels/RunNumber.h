#pragma once

#include <string>
#include <vector>

#include "ui/toolkit/reels/RunReel.h"

namespace pelor {

class ResLoadingGroup;
class Texture;

/// A rolling column of pictures, one for each key, taken from a group that has loaded them: in
/// practice the digits "0" to "9". A key whose picture is missing shows as a gap; without the
/// picture of key 0 the column has no size and stands at its first frame.
class RunNumber : public RunReel {
 public:
  RunNumber(Ref<ResLoadingGroup> group, std::vector<std::string> keyList)
      : group_(std::move(group)), keyList_(std::move(keyList)) {}

  const std::vector<std::string>& keyList() const { return keyList_; }

 protected:
  int entryCount() const override { return static_cast<int>(keyList_.size()); }
  double pictureHeight() const override;
  double pictureWidth() const override;
  Ref<DisplayObject> makePicture() override;
  void showEntry(DisplayObject& picture, int index) override;

 private:
  Ref<Texture> texture(int index) const;

  Ref<ResLoadingGroup> group_;
  std::vector<std::string> keyList_;
};

}  // namespace pelor
