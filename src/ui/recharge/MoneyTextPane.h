#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor::ui::recharge {

/// The gain of a silver purchase floating up: who brought the silver, and how much. Once played it
/// rises, fades and disposes itself.
class MoneyTextPane : public Sprite {
 public:
  static constexpr double Width = 440;
  static constexpr double Height = 60;
  /// How long it lives once played, in seconds.
  static constexpr double Lifetime = 1.4;

  MoneyTextPane(std::string name, int silver) : name_(std::move(name)), silver_(silver) {}

  void play();

 protected:
  void onCreate() override;

 private:
  std::string name_;
  int silver_;
};

}  // namespace pelor::ui::recharge
