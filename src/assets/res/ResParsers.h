#pragma once

namespace pelor {

class ResManager;

/// Teaches the cache to read every `ResType`.
void registerResTypes(ResManager& manager);

}  // namespace pelor
