#pragma once

#include <string>

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor::ui::prompts {

/// The notice that the chosen server's world put out, as a modal pop-up that the player reads and
/// closes. Texts are markup.
class GameNoticeContent : public SpritePane {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 443;

  GameNoticeContent(std::string title, std::string message);

 protected:
  void onCreate() override;

 private:
  void addBand(double y, double height, Rgb color);

  std::string title_;
  std::string message_;
};

}  // namespace pelor::ui::prompts
