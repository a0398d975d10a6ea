#pragma once

#include <string>

namespace pelor::ui::canyon {

/// One kind of dice throw: its label and its price in gold.
struct CanyonInfo {
  /// The kind that the server is asked for: 0 free, 1 dear, 2 cheap.
  int type = 0;
  std::string buttonLable;
  int price = 0;
  bool isFree = false;
  /// What the price is paid in: gold.
  int eResourceType = 2;

  static CanyonInfo of(int type);
  /// Whether the player's gold covers the price; with `isMsg`, a shortage is told.
  bool enougheResource(bool isMsg = false) const;
};

}  // namespace pelor::ui::canyon
