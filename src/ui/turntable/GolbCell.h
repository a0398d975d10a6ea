#pragma once

#include <cstdint>

#include "engine/display/Sprite.h"

namespace pelor {
class GameLabel;
class Image;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::turntable {

/// A caption over a gold amount: the price of a spin (`Price`), the player's gold (`Balance`) or
/// the jackpot (`Pool`). The price shows "images/free" in place of its amount while the next spin
/// is free, and reads red while the player's gold falls short of it. It shows what it is told, not
/// the balance as it changes.
class GolbCell : public Sprite {
 public:
  static constexpr int Price = 0;
  static constexpr int Balance = 1;
  static constexpr int Pool = 2;
  static constexpr double Width = 150;

  explicit GolbCell(int type);
  ~GolbCell() override;

  std::int64_t count() const;
  void setCount(std::int64_t count);
  /// Lowers the amount shown by `spent`.
  void useGlodCount(std::int64_t spent);
  /// For the price: the free picture instead of the amount while the next spin is free.
  void updateFree();

  bool showsFree() const;
  const Ref<ResIconLabel>& amount() const { return amount_; }

 protected:
  void onCreate() override;

 private:
  int type_;
  Ref<ResIconLabel> amount_;
  Ref<Image> free_;
};

}  // namespace pelor::ui::turntable
