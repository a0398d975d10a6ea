#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

class ItemDB;
class Role;

/// What an item's panel offers to do with it. A shop's goods derive from it; the title and its
/// colour follow whatever they override.
class Business : public Object {
 public:
  enum Kind { BUY_ITEM, SELL_ITEM, COMPOSE_ITEM, EQUIP_GEM, OTHER_ITEM };

  explicit Business(Kind kind = SELL_ITEM);
  ~Business() override;

  virtual Ref<ItemDB> item() const;
  void setItem(Ref<ItemDB> item);
  /// The hero that the item is meant for. With one, the panel shows no price.
  virtual Ref<Role> role() const;
  void setRole(Ref<Role> role);
  virtual Kind businessType() const { return kind_; }
  void setBusinessType(Kind kind) { kind_ = kind; }
  void setBuyCount(int count) { buyCount_ = count; }

  virtual int price() const { return price_; }
  void setPrice(int price) { price_ = price; }
  /// One of `Enums::eResourceType_*`; silver at first.
  virtual int currencyType() const { return currencyType_; }
  void setCurrencyType(int type) { currencyType_ = type; }
  /// The player's balance in that currency.
  virtual int playerHaveCount() const;
  /// The player's balance in one of `Enums::eResourceType_*`; silver's for a kind it does not know.
  static int balanceOf(int currency);

  virtual std::string title() const;
  /// Of the title where there is a hero, and otherwise of the price.
  virtual Rgb titleColor() const;
  /// The buttons' labels, which a caller may change. The first call fills in those of the kind.
  virtual std::vector<std::string>& buessButtonList();

 private:
  std::vector<std::string> usualLabels() const;

  Kind kind_;
  Ref<ItemDB> item_;
  Ref<Role> role_;
  int buyCount_ = 1;
  int price_ = 0;
  int currencyType_;
  std::optional<std::vector<std::string>> labels_;
};

}  // namespace pelor
