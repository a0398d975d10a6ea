#pragma once

#include <memory>

#include "engine/base/Bytes.h"
#include "tools/content/formats/Pixmap.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace pelor::content {

/// Pixels for Cairo to draw on or from.
class Surface {
 public:
  /// Transparent. Throws `Error` if Cairo cannot make one of that size.
  Surface(int width, int height);
  explicit Surface(const Pixmap& image);

  cairo_t* context() const { return context_.get(); }
  cairo_surface_t* target() const;

  Pixmap toPixmap() const;
  Bytes toPng() const;

 private:
  std::shared_ptr<cairo_t> context_;
};

}  // namespace pelor::content
