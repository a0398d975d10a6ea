#pragma once

#include "ui/toolkit/tooltips/InfoCard.h"

namespace pelor {

class GuildMercenaryDB;

/// The card of a mercenary: its name, its owner and its spells.
class GuildMercenaryToopTip : public InfoCard {
 public:
  explicit GuildMercenaryToopTip(Ref<GuildMercenaryDB> mercenary)
      : InfoCard(400), mercenary_(std::move(mercenary)) {}

 protected:
  void onCreate() override;

 private:
  Ref<GuildMercenaryDB> mercenary_;
};

}  // namespace pelor
