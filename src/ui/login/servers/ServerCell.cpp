/*
 * Builds one server row from three outlined labels (number, name, state) and fills them from a
 * server record. The labels are made empty on creation, so `show` can run only after it.
 */
#include "ui/login/servers/ServerCell.h"

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/display/Image.h"
#include "game/data/Lang.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::login {

std::string zoneOf(const ServerEntry& server) {
  return std::to_string(server.server_id) + Lang::Zone();
}

void ServerCell::onCreate() {
  SpriteButton::onCreate();
  setSize(400, 45);
  setSolid(true);
  addChild({.y = 39}, Res::getImage("guild/line"));
  const LabelStyle style{.size = 16, .filter = FilterType::Outline};
  labels_ = {add<GameLabel>({.x = 24, .y = 9}, "", style),
             add<GameLabel>({.x = 100, .y = 9}, "", style),
             add<GameLabel>({.x = 280, .y = 9, .width = 100}, "", style)};
  labels_.back()->right();
}

void ServerCell::show(const ServerEntry& server) {
  // The status splits at the bar: the part before it is the state's text, and the part after it,
  // if present, is parsed as the colour. Without a second part the row is green. The fallback word
  // is split the same way.
  const auto status = split(server.status.value_or(Lang::Smoothly()), "|");
  labels_[0]->setText(zoneOf(server));
  // The name follows its number as one word follows another, whatever the number's width.
  labels_[0]->validate();
  labels_[1]->setX(labels_[0]->x() + labels_[0]->width());
  labels_[1]->setText(server.serverName);
  labels_[2]->setText(status.front());
  setTextColor(status.size() > 1 ? toUint32(parseNumber(status[1])) : AssetsPack::LABEL_GREEN);
}

void ServerCell::setTextColor(Rgb color) {
  for (const auto& label : labels_) label->setColor(color);
}

}  // namespace pelor::ui::login
