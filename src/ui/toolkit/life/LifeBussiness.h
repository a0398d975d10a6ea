#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/EventDispatcher.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

class LifeDB;
class Role;

/// What a life stone's panel offers to do with it, and the link between the panel and its screen.
///
/// Events: `Triggered` from the panel, with the `GameButton` that was tapped, and
/// `GameEvent::UPDATE_SELECTLIFE_SCORE` to it, with the experience of the stones picked as food.
class LifeBussiness : public EventDispatcher {
 public:
  /// Where the stone is.
  enum Kind { Unset = -1, SHOP, EQUIP, BAG };

  explicit LifeBussiness(Kind kind = Unset, Ref<LifeDB> stone = nullptr,
                         Ref<Role> wearer = nullptr);
  ~LifeBussiness() override;

  /// The player's life score if that is the currency, or else the player's silver.
  int playerHaveCount() const;
  std::string title() const;
  /// Of the price.
  virtual Rgb titleColor() const;
  /// The buttons' labels, which a caller may change. The first call fills in those of the kind.
  std::vector<std::string>& buessButtonList();

  Kind businessType;
  Ref<LifeDB> item;
  Ref<Role> role;
  int price = 0;
  /// One of `Enums::eResourceType_*`; life score at first.
  int currencyType;
  /// Free for the model's owner.
  int index = 0;

 private:
  std::vector<std::string> usualLabels() const;

  std::optional<std::vector<std::string>> labels_;
};

}  // namespace pelor
