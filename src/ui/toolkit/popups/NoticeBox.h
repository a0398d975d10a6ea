#pragma once

#include <string>

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class GameLabel;

/// A plain panel, the base of the system's own boxes.
class NoticeBox : public SpritePane {
 public:
  using SpritePane::SpritePane;

 protected:
  /// A red message in markup, wrapped between the side margins and already measured.
  Ref<GameLabel> addMessage(const std::string& text);
  void resize(double height);

  void onCreate() override;

 private:
  Ref<DisplayObject> background_;
};

}  // namespace pelor
