#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {

/// A caption, a number of pictures and an optional green note in markup, as for a rank.
class TitleImage : public Sprite {
 public:
  TitleImage(std::string title, int value, std::string note = "")
      : title_(std::move(title)), note_(std::move(note)), value_(value) {}

 protected:
  void onCreate() override;

 private:
  std::string title_;
  std::string note_;
  int value_;
};

}  // namespace pelor
