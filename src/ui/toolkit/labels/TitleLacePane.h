/*
 * Declares a title pane that loads its ornament by path and builds its children only then, while
 * its label can be changed from the start.
 */
#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/labels/GameTextFieldTextRenderer.h"

namespace pelor {

class GameLabel;

/// A section title between two ornaments. It shows once their picture has loaded.
class TitleLacePane : public Sprite {
 public:
  static constexpr const char* DEFAULT_LACE_URL = "images/lace";
  static constexpr const char* LONG_LACE_URL = "images/lace_long";

  explicit TitleLacePane(std::string title, std::string lacePath = DEFAULT_LACE_URL,
                         double labelWidth = 80);

  void setTitle(std::string title);
  void setTitleColor(Rgb color);
  void setTitleFilter(FilterType filter);
  void setTitleSize(int size);

  // Fixed, so a parent can place the pane before the picture has loaded.
  double height() const override { return 20; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void build(const Ref<Texture>& lace);

  Ref<GameLabel> label_;
  std::string lacePath_;
  // The room between the ornaments; the right one moves with it.
  double labelWidth_;
  // The pending request for the picture, cancelled on disposal.
  LatestLoad load_;
};

}  // namespace pelor
