#pragma once

#include <vector>

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class ItemDB;
class ItemDetailDB;

/// The pop-up that tells what an item goes into, which heroes wear it and where it drops, on pages
/// that turn by dragging.
class ItemDetailPane : public SpritePane {
 public:
  explicit ItemDetailPane(Ref<ItemDB> item);
  ~ItemDetailPane() override;

 protected:
  void onCreate() override;

 private:
  void addHeading();
  void addPages(const std::vector<Ref<ItemDetailDB>>& pages);
  void addPagingHint(double x, double direction);

  Ref<ItemDB> item_;
};

}  // namespace pelor
