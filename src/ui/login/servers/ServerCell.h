#pragma once

#include <array>

#include "game/services/passport/ServerEntry.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {

class GameLabel;

namespace ui::login {

/// A server's number, followed by the word for a zone.
std::string zoneOf(const ServerEntry& server);

/// One server of the picker: its number, its name and its state, in the state's colour.
class ServerCell : public SpriteButton {
 public:
  void show(const ServerEntry& server);
  void setTextColor(Rgb color);

 protected:
  void onCreate() override;

 private:
  std::array<Ref<GameLabel>, 3> labels_;
};

}  // namespace ui::login

}  // namespace pelor
