/*
 * Opens the dialog with an empty list, asks the server for the flowers sent and fills the list
 * when the reply comes. The reply is sorted before the list sees it, and the cells take over from
 * there, claims included. A claim made in a cell does not sort the list again, so rows keep their
 * places while the dialog is open.
 */
#include "ui/kingwar/MySupportLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/records/FlowerRecord.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/MySupportCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr int undecided = 0;

}  // namespace

MySupportLayer::MySupportLayer() : DialogFrame(Width, Height, Lang::KingCombatMySupportTitle()) {}

MySupportLayer::~MySupportLayer() = default;

void MySupportLayer::sort(RecordList<FlowerRecord>& supports) {
  // Empty entries go first, since the sort key reads every record without a check.
  std::erase(supports, nullptr);
  const auto order = [](const Ref<FlowerRecord>& support) {
    const int claimed = support->isAward == 1 ? 1 : 0;
    const int waits = support->combatResult == undecided ? 1 : 0;
    // Unclaimed and decided gives 0, unclaimed and undecided 1, claimed and decided 2, claimed and
    // undecided 3; the lowest comes first.
    return claimed * 2 + waits;
  };
  // Stable, so records with equal keys keep the server's order.
  std::ranges::stable_sort(supports,
                           [&](const auto& a, const auto& b) { return order(a) < order(b); });
}

void MySupportLayer::onCreate() {
  DialogFrame::onCreate();
  add<GameLabel>(
      {.x = 0, .y = 46, .width = Width}, Lang::KingCombatSendFlowerLog(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Center});
  // The list is 350 high and ends at 426, which leaves 16 below it.
  list_ = add<GameList>({.x = 20, .y = 76, .width = MySupportCell::Width, .height = Height - 92});
  list_->setLayout(VerticalLayout{.gap = 10});
  list_->setSelectable(false);
  list_->setItemRendererType<MySupportCell>();
  Global::rpc()->KingWarRequestSupportInfo().callback(
      this, [this](int result, RecordList<FlowerRecord> supports) {
        // Disposal empties `list_`, so a reply that comes later must stop here.
        if (result != 0 || isDisposed()) return;
        sort(supports);
        list_->setDataProvider(supports);
      });
}

void MySupportLayer::onDispose() {
  list_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::kingwar
