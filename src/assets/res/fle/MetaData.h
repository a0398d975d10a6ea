#pragma once

#include <map>

#include "engine/base/Value.h"

namespace pelor {

/// What a pack says about itself or about one of its animations, by the tags of `AnimationPack`.
using MetaData = std::map<int, Value>;

inline Value findMetaData(const MetaData& metaData, int tag, const Value& defaultValue) {
  const auto found = metaData.find(tag);
  return found == metaData.end() ? defaultValue : found->second;
}

}  // namespace pelor
