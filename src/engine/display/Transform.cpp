/*
 * Splits a matrix into position, scales, rotation and skew, and builds a matrix from them about
 * the pivot.
 */
#include "engine/display/Transform.h"

#include <cmath>

namespace pelor {

Transform Transform::fromMatrix(const Matrix& m) {
  Transform result{.position = {m.tx, m.ty}, .scaleX = m.a, .scaleY = m.d};
  if (m.b == 0 && m.c == 0) return result;

  // A mirror image is put down to whichever axis leaves the smaller rotation.
  const bool mirrored = m.determinant() < 0;
  const double signX = mirrored && m.a < 0 ? -1 : 1;
  const double signY = mirrored ? -signX : 1;
  result.scaleX = signX * Point{m.a, m.b}.length();
  result.scaleY = signY * Point{m.c, m.d}.length();
  result.rotation = std::atan2(signX * m.b, signX * m.a);
  // A quarter turn has a 0, b 1, c -1 and d 0: both angles are atan2(1, 0), so the skew is 0.
  result.skew = std::atan2(-signY * m.c, signY * m.d) - result.rotation;
  return result;
}

Matrix Transform::toMatrix() const {
  Matrix m = Matrix::scaling(scaleX, scaleY);
  if (rotation != 0 || skew != 0) {
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    m.a = scaleX * cosine;
    m.b = scaleX * sine;
    m.c = -scaleY * (skew == 0 ? sine : std::sin(rotation + skew));
    m.d = scaleY * (skew == 0 ? cosine : std::cos(rotation + skew));
  }
  // Needs the finished linear part. With scale 2, pivot 10 and position 100, the offset is 80, and
  // 10 lands on 100.
  const Point offset = position - m.apply(pivot);
  m.tx = offset.x;
  m.ty = offset.y;
  return m;
}

}  // namespace pelor
