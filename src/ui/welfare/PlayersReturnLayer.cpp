#include "ui/welfare/PlayersReturnLayer.h"

#include "game/data/Lang.h"
#include "ui/welfare/PlayerReturnAllContent.h"
#include "ui/welfare/PlayerSelfContent.h"

namespace pelor::ui::welfare {

std::vector<std::string> PlayersReturnLayer::tabLabels() const {
  return {Lang::PlayerReturn_btn1(), Lang::PlayerReturn_btn2()};
}

Ref<WelfarePage> PlayersReturnLayer::makePage(int tab) {
  const Ref<TwoTabFace> self{this};
  if (tab == Own) return make<PlayerSelfContent>(self);
  return make<PlayerReturnAllContent>(self);
}

}  // namespace pelor::ui::welfare
