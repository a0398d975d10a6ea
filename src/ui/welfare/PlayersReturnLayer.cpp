#include "ui/welfare/PlayersReturnLayer.h"

#include "game/data/Lang.h"
#include "ui/welfare/PlayerReturnAllContent.h"
#include "ui/welfare/PlayerSelfContent.h"

namespace pelor::ui::welfare {
namespace {

/// The requests of every window of this kind, for as long as the process runs.
FaceRequests& kindRequests() {
  static FaceRequests shared;
  return shared;
}

}  // namespace

PlayersReturnLayer::PlayersReturnLayer() : TwoTabFace(kindRequests()) {}

std::vector<std::string> PlayersReturnLayer::tabLabels() const {
  return {Lang::PlayerReturn_btn1(), Lang::PlayerReturn_btn2()};
}

Ref<WelfarePage> PlayersReturnLayer::makePage(int tab) {
  const Ref<TwoTabFace> self{this};
  if (tab == Own) return make<PlayerSelfContent>(self);
  return make<PlayerReturnAllContent>(self);
}

}  // namespace pelor::ui::welfare
