/*
 * Shows the price and rewards of opening the guild cake and sends the opening when confirmed.
 * confirm checks for a running request, an open cake and the means to pay, in that order, before
 * it calls the server. A successful reply writes the end time and opener into the shared data,
 * shows the rewards, announces the change and closes the pane. The request lives in a
 * function-level static, so all panes share one busy state.
 */
#include "ui/guild/OpenCakeConfirmPane.h"

#include <cstddef>
#include <string>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/CombinedName.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/GuildGiveItemPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb green = 0x00FF00;

/// The cake's line as the confirmation shows it, naming no one: the blank on each side of the
/// empty name stands as one, so that "the cake {0} opened" reads "the cake opened".
std::string lineWithoutOpener() {
  std::string line = Common::Substitute(Lang::Magic_Cake_Open(), "");
  // The search resumes at the same place after each erase, so three blanks in a row also shrink to
  // one: the first pass leaves two, the second one.
  for (std::size_t at = line.find("  "); at != std::string::npos; at = line.find("  ", at))
    line.erase(at, 1);
  return line;
}

void announceCake() {
  Global::dataMgr()->announce(GameEvent::GUILDSURPLLY_ENDTIME_CHANGEDD);
}

// One opening for the guild at a time, whichever confirmation sent it.
InFlight& opening() {
  static InFlight flight;
  return flight;
}

}  // namespace

OpenCakeConfirmPane::OpenCakeConfirmPane(int type) : SpritePane(Width, Height), type_(type) {}

OpenCakeConfirmPane::~OpenCakeConfirmPane() = default;

void OpenCakeConfirmPane::onCreate() {
  SpritePane::onCreate();
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "sell_bg"));
  const auto close = add<GameImageButton>({.x = Width - 50, .y = 6});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, &OpenCakeConfirmPane::close);

  add<GameLabel>({.x = 30, .y = 46}, Lang::Spend(), LabelStyle{.size = 16});
  add<ResIconLabel>({.x = 110, .y = 42},
                    ResourceAmount{.type = Enums::eResourceType_Gold, .count = Price});
  add<GameLabel>({.x = 30, .y = 80, .width = Width - 60}, lineWithoutOpener(),
                 LabelStyle{.size = 16, .html = true, .wrap = true});
  add<GameLabel>({.x = 30, .y = 120}, Lang::Gain_Reward(), LabelStyle{.color = green, .size = 16});
  add<ResIconLabel>({.x = 110, .y = 116},
                    ResourceAmount{.type = Enums::eResourceType_Power, .count = RewardPower});
  add<ResIconLabel>({.x = 200, .y = 116},
                    ResourceAmount{.type = Enums::eResourceType_Money, .count = RewardSilver});
  confirm_ = add<GameButton>({.x = (Width - 120) / 2, .y = Height - 60}, Lang::Confirm_Open());
  confirm_->on(Event::Triggered, this, &OpenCakeConfirmPane::confirm);
}

bool OpenCakeConfirmPane::isOpening() {
  return opening().isBusy();
}

void OpenCakeConfirmPane::confirm() {
  // A second tap would open, and pay, twice: the check below cannot see an opening in flight.
  if (isOpening()) return;
  if (isCakeOpen()) {
    Global::windowMgr()->showMsg(Lang::Magic_Cake_Open1());
    close();
    // Nothing was sent, yet the announcement still goes out, so that listeners can read the cake's
    // state again.
    return announceCake();
  }
  // One key or enough gold will do: no key and 2499 gold stops here, while one key and no gold
  // goes on. The pane stays open after this message.
  if (Global::bagMgr()->getItemCountById(Enums::OpenCakeConfirmItemId) <= 0 &&
      Global::dataMgr()->player()->Gold < Price) {
    return Global::windowMgr()->showMsg(Lang::GoldNotEnough());
  }
  opening()
      .hold(Global::rpc()->openGuildSupply(type_))
      .callback(this, [this](int result, int closeTime, const RecordList<ResourceDB>& rewards) {
        if (result != 0) {
          Global::windowMgr()->showMsg(Lang::Magic_Cake_Open1());
          return close();
        }
        const auto data = Global::dataMgr();
        // End time and opener are stored before announceCake, so that listeners find the new
        // values when they read them.
        data->GuildSupplyEndTime = closeTime;
        const auto player = data->player();
        // The reply carries no name. The opener is the local player, whose shown name is built
        // from the entity id and the plain name.
        data->GuildSupplyOpenName = CombinedName::getPlayerName(player->entityId, player->Name);
        GetRewardPane::show(Lang::Open_Magic_Cake_Gain(), rewards);
        announceCake();
        close();
      });
}

void OpenCakeConfirmPane::close() {
  // Both the close button and the server's reply lead here, so the pane may already be gone.
  if (!isDisposed()) Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
}

void OpenCakeConfirmPane::onDispose() {
  // Only the pane's own button is dropped. The shared request is left alone, since another
  // confirmation must still see it as busy.
  confirm_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::guild
