#pragma once

#include <vector>

#include "ui/toolkit/panels/TooltipPanel.h"

namespace pelor {

class Business;
class GameButton;
class GameLabel;
class ItemDB;
class ItemTitle;
class PriceBox;
class PropertyBox;
class Role;

/// The panel of one item, as a tooltip or as part of a window. Its foot shows what a `Business`
/// offers: unless it is given another, to sell the item and to use it or read more about it.
class TooltipBase : public TooltipPanel {
 public:
  TooltipBase();
  ~TooltipBase() override;

  /// Without an item, the panel is empty. Throws for one that has no sheet row.
  void setItemInfo(Ref<ItemDB> item, Ref<Role> role = nullptr, Ref<Business> business = nullptr);

 protected:
  const Ref<ItemDB>& item() const { return item_; }
  const Ref<Role>& role() const { return role_; }
  /// The model that was given, or else the one that `makeBusiness` makes for this item.
  const Ref<Business>& buession();
  virtual Ref<Business> makeBusiness() const;
  const std::vector<Ref<GameButton>>& buttonList() const { return buttons_; }

  virtual void update();
  /// `position` is that of the button's label in the model's list.
  virtual void buttonClick(int position);

  void onCreate() override;

 private:
  void placeSecondDescription();
  void showOffer(const Business& business);
  void showButtons(Business& business);
  Ref<GameButton> addButton();

  Ref<ItemDB> item_;
  Ref<Role> role_;
  Ref<Business> business_;

  Ref<ItemTitle> title_;
  Ref<PropertyBox> properties_;
  Ref<GameLabel> secondDescription_;
  Ref<Sprite> actions_;
  Ref<PriceBox> offer_;
  std::vector<Ref<GameButton>> buttons_;
};

}  // namespace pelor
