#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/Lang.h"

namespace pelor::ui::guild {

/// The text that the guild screens show for a refusal of `request`: the one under the request's
/// name, "_" and the code without its sign, or the empty text when there is none. The code is
/// taken in 64 bits, so that the lowest code has a sign to drop too.
inline std::string refusalText(std::string_view request, int code) {
  const std::int64_t magnitude = code < 0 ? -std::int64_t{code} : std::int64_t{code};
  return Lang::textByName(std::string(request) + "_" + std::to_string(magnitude));
}

}  // namespace pelor::ui::guild
