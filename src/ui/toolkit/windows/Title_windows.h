#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {

/// A panel as large as its parent says it is, with a red title on a plate: for windows that get no
/// frame. It builds itself on entering the stage.
class Title_windows : public Sprite {
 public:
  explicit Title_windows(std::string title) : title_(std::move(title)) {}

 protected:
  void onAddedToStage() override;

 private:
  std::string title_;
};

}  // namespace pelor
