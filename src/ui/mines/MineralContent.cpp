/*
 * Lays five mine nodes over a ground picture and fills them from the manager's page. News of a
 * page only marks the control invalid; the next draw then hands every node its mine, or null
 * beyond the page's end.
 */
#include "ui/mines/MineralContent.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/pvp/MineralManager.h"
#include "ui/mines/MineralNode.h"

namespace pelor::ui::mines {
namespace {

constexpr InvalidationFlag pageChanged = "page";
constexpr double groundHeight = 605;

}  // namespace

void MineralContent::onCreate() {
  Control::onCreate();
  setSize(Width, Height);
  // The ground is taller than the control, so y is (450 - 605) / 2 = -77.5 and it overhangs
  // equally above and below.
  addChild({.y = (Height - groundHeight) / 2,
            .width = Width,
            .height = groundHeight,
            .touchable = false},
           Res::getImage("mineral/bg"));
  // The second row is shifted by 120: node 4 stands at x = 60 + 270 + 120 = 450, y = 230.
  for (int i = 0; i < Nodes; ++i) {
    nodes_[i] =
        add<MineralNode>({.x = 60.0 + 270 * (i % 3) + 120 * (i / 3), .y = 110.0 + 120 * (i / 3)});
  }
  Global::mineralMgr()->on(GameEvent::UPATE_MINERALINFO, this, &MineralContent::onPage);
  // Draws the page that the manager may hold already, without waiting for its next event.
  markInvalid(pageChanged);
}

void MineralContent::onPage() {
  markInvalid(pageChanged);
}

void MineralContent::draw() {
  Control::draw();
  if (!isInvalid(pageChanged)) return;
  const auto& page = Global::mineralMgr()->mineralList();
  for (int i = 0; i < Nodes; ++i) {
    nodes_[i]->update(i < std::ssize(page) ? page[i] : nullptr);
  }
}

}  // namespace pelor::ui::mines
