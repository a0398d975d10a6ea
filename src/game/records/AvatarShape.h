#pragma once

namespace pelor {

/// The shape in which a player appears. Records call the key `Sex` or `RoleId`.
constexpr int avatarShape(int sex) {
  constexpr int maleShape = 1008;
  constexpr int femaleShape = 1007;
  return sex == 0 ? maleShape : femaleShape;
}

}  // namespace pelor
