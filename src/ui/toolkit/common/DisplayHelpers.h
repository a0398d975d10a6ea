#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Color.h"

namespace pelor {

class DisplayObject;
class GameLabel;
class Image;
class ResIconLabel;
class Sprite;

namespace Common {

/// A label at a place. With a width, it wraps.
Ref<GameLabel> gameLabel(std::string text, int x = 0, int y = 0, std::optional<int> width = {},
                         std::optional<Rgb> color = {}, std::optional<int> size = {});

/// An image at a place, which fills in once it has loaded.
Ref<Image> gameImage(const std::string& path, int x = 0, int y = 0, std::optional<int> width = {});

/// One label for each row of a reward bundle.
std::vector<Ref<ResIconLabel>> getRewardIconLable(int rewardId);

/// Whether a name, drawn in the game's font at `size`, is at most `limit` wide.
bool checkNameLength(const std::string& name, int size = 16, int limit = 120);

}  // namespace Common

namespace DisplayUtils {

/// Puts `child` directly above `anchor`. Does nothing unless that is a child of `parent`.
void addChildAfter(Sprite& parent, const Ref<DisplayObject>& child,
                   const Ref<DisplayObject>& anchor);

}  // namespace DisplayUtils

}  // namespace pelor
