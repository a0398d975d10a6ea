#pragma once

#include <optional>
#include <string>

namespace pelor {

/// The animation pack of a fight's background: "scene/" + map + "/" + part, where the kind of fight
/// picks the map and the part is fixed or the wave. None when a sheet row that it needs is missing.
std::optional<std::string> battleBackgroundPath(int sceneType, int sceneId, int levelId, int wave);

}  // namespace pelor
