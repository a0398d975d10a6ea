#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Callback.h"

namespace pelor {
class Texture;
}

namespace pelor::ui::update {

// The screen runs before `Res` does, so its pictures are PNG files of the install folder, with two
// pixels to a unit.

/// Decodes in the background. `done` gets an empty texture for a file that is missing or no PNG.
void loadPicture(const std::filesystem::path& file, Callback<void(const Ref<Texture>&)> done);

/// Reads one of the screen's small parts at once. Empty, and traced, if it can't be read.
Ref<Texture> shippedPicture(std::string_view name);

}  // namespace pelor::ui::update
