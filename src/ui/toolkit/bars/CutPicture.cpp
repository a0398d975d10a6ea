#include "ui/toolkit/bars/CutPicture.h"

#include "engine/display/Image.h"

namespace pelor {

void cutPicture(Image& image, double fullWidth, double fraction) {
  fraction = limitedFraction(fraction);
  for (const int corner : {1, 3}) {
    const MeshVertex before = image.corners()[corner];
    image.setVertexPosition(corner, fullWidth * fraction, before.y);
    image.setVertexTexCoords(corner, fraction, before.v);
  }
}

}  // namespace pelor
