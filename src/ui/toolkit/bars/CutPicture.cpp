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

void cutPictureUpward(Image& image, double fullHeight, double fraction) {
  fraction = limitedFraction(fraction);
  for (const int corner : {0, 1}) {
    const MeshVertex before = image.corners()[corner];
    image.setVertexPosition(corner, before.x, fullHeight * (1 - fraction));
    image.setVertexTexCoords(corner, before.u, 1 - fraction);
  }
}

}  // namespace pelor
