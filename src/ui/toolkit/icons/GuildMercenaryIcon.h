#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class GameLabel;
class GuildMercenaryDB;
class ResIconLabel;

/// A mercenary's card, with its owner's name and its price. The screen adds the hero's icon.
class GuildMercenaryIcon : public SpritePane {
 public:
  GuildMercenaryIcon();
  ~GuildMercenaryIcon() override;

  const Ref<GuildMercenaryDB>& guild() const { return guild_; }
  void setGuild(const Ref<GuildMercenaryDB>& mercenary);
  /// Lays a veil over all that the card holds by then.
  void setRecruited(bool isRecruited);

 protected:
  void onCreate() override;

 private:
  Ref<GuildMercenaryDB> guild_;
  Ref<GameLabel> owner_;
  Ref<ResIconLabel> price_;
  Ref<DisplayObject> veil_;
};

}  // namespace pelor
