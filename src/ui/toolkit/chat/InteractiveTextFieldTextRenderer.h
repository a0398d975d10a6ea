#pragma once

#include <string>

#include "ui/toolkit/labels/GameTextFieldTextRenderer.h"

namespace pelor {

/// The text of a chat line: markup whose links can be tapped. Wrapped, each continuation line
/// starts two tab stops in, so that the line's beginning stands out.
class InteractiveTextFieldTextRenderer : public GameTextFieldTextRenderer {
 public:
  /// Wraps at the width that was set, less a small margin.
  bool isWorp() const { return isWorp_; }
  void setWorp(bool wraps) { change(isWorp_, wraps, Invalid::Layout); }

  /// The target of the link at a point in this renderer's coordinates, or "".
  std::string isTrouchLink(Point local);

 protected:
  void onCreate() override;
  void draw() override;

 private:
  bool isWorp_ = false;
};

}  // namespace pelor
