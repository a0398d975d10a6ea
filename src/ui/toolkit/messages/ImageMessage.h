#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

/// A picture that drifts up from the middle of the screen for a second. Its owner keeps it, to show
/// it again.
class ImageMessage : public Sprite {
 public:
  /// `url` names a picture in "combat/message/". A message that is showing starts over.
  void show(const std::string& url);

 protected:
  void onDispose() override;

 private:
  void rise(const Ref<Texture>& picture);

  LatestLoad load_;
};

}  // namespace pelor
