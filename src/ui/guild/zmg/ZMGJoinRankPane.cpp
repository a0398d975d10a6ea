#include "ui/guild/zmg/ZMGJoinRankPane.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/common/RecordLists.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/zmg/ZMGJoinRankCell.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::guild {
namespace {

constexpr double listY = 44;
constexpr double gap = 5;
constexpr double listHeight =
    ZMGJoinRankPane::Height - listY - ZMGRankInstructions::Height - 3 * gap;

}  // namespace

ZMGJoinRankPane::ZMGJoinRankPane() : DialogFrame(Width, Height, Lang::Arena_HeroPane()) {}

ZMGJoinRankPane::~ZMGJoinRankPane() = default;

void ZMGJoinRankPane::onCreate() {
  DialogFrame::onCreate();
  constexpr double x = (Width - ZMGJoinRankCell::Width) / 2;
  list_ =
      add<GameList>({.x = x, .y = listY, .width = ZMGJoinRankCell::Width, .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 3});
  list_->setSelectable(false);
  list_->setItemRendererType<ZMGJoinRankCell>();
  add<ZMGRankInstructions>({.x = x, .y = listY + listHeight + gap});
  // The result is not looked at: a reply without a list leaves the ranking empty.
  Global::rpc()->ZMGRequestGuildRank().callback(
      this, [this](int /*result*/, RecordList<ZMGGuildRankDB> guilds) {
        if (isDisposed()) return;
        // An absent guild keeps its place, so the guilds after it keep their numbers.
        list_->setDataProvider(rankedByPlace(std::move(guilds)));
      });
}

void ZMGJoinRankPane::onDispose() {
  list_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::guild
