/*
 * Asks the player to confirm breaking a fate bond, showing both heroes, and sends the release. The
 * hero passed in holds the bond, and the partner is found through that hero's partner id. When the
 * reply comes, the model is changed first on success, then the caller's callback hears the result,
 * and last the pop-up closes if it is still open.
 */
#include "ui/fate/OtherFateToopTip.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/fate/FateRecords.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/heroes/FateLines.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::fate {
namespace {

constexpr int textSize = 18;

std::string coloured(int roleId, const Ref<Role>& hero) {
  // The name comes from the sheet by id, so it does not need the hero's record; without one the
  // name is white, not the quality colour.
  const Rgb color = hero ? Common::ItemColor(hero->qualitycolor()) : AssetsPack::LABEL_WHITE;
  return Common::setColorToString(roleSheetName(roleId), color, textSize);
}

Ref<RoleIcon> heroIcon(const Ref<Role>& hero) {
  const auto icon = make<RoleIcon>();
  icon->setShowLevel(false);
  icon->setScaleOff(0.8);
  icon->setTouchable(false);
  // Without a hero the icon is still returned, only with no data set, so the layout keeps its
  // place for it.
  if (hero) icon->setData(hero);
  return icon;
}

}  // namespace

OtherFateToopTip::OtherFateToopTip(Ref<Role> otherRole,
                                   StrongCallback<void(int, Ref<Role>)> callFun)
    : ScaleDisplayObjectAnimatable(Width, Height),
      otherRole_(std::move(otherRole)),
      callFun_(std::move(callFun)) {}

OtherFateToopTip::~OtherFateToopTip() = default;

void OtherFateToopTip::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "role_fate_removebg"));
  add<GameLabel>(
      {.y = 16, .width = Width, .touchable = false}, Lang::RoleRemoveFateToopTipTitle(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  // Without a hero the id falls back to 0, and the lookup, the icons and the message all go on
  // from there.
  const int partnerId = otherRole_ ? otherRole_->FateRoleId.value() : 0;
  fateRole_ = Global::roleMgr()->getRoleById(partnerId);
  addChild({.x = 90, .y = 56}, heroIcon(fateRole_));
  addChild({.x = Width - 170, .y = 56}, heroIcon(otherRole_));
  const std::string message =
      Common::Substitute(Lang::RoleRemoveFateToopTipMsg(),
                         {coloured(partnerId, fateRole_),
                          coloured(otherRole_ ? otherRole_->RoleId.value() : 0, otherRole_)});
  // The names carry colour markup from `coloured`, so the label must read html; it shares
  // `textSize` with them to keep the line even.
  add<GameLabel>(
      {.x = 30, .y = 150, .width = Width - 60, .touchable = false}, message,
      LabelStyle{.size = textSize, .align = TextAlign::Center, .html = true, .wrap = true});
  button_ =
      add<GameButton>({.x = (Width - 130) / 2, .y = Height - 66}, Lang::RoleFateButtonLable1());
  // The same 130 is used above to centre the button: change both together.
  button_->setWidth(130);
  button_->on(Event::Triggered, this, &OtherFateToopTip::onRelease);
  startOpen();
}

void OtherFateToopTip::onRelease() {
  // A second tap while the release is out is dropped, so one request runs at a time.
  if (!otherRole_ || releasing_.isBusy()) return;
  // Taken at the send: the window still hears a reply that comes after the pop-up was dismissed.
  const auto holder = otherRole_;
  releasing_.hold(Global::rpc()->FateRemoveRole(holder->RoleId))
      .callback(this, [this, holder, answer = callFun_](int result) {
        if (result == 0) releaseFate(holder);
        // Called for a failure too, with the result code. On success the hero handed over already
        // has a partner id of 0. The pop-up closes in both cases, so a retry means opening it
        // again.
        answer(result, holder);
        if (!isDisposed()) remove();
      });
}

void OtherFateToopTip::onDispose() {
  releasing_.release();
  callFun_ = {};
  otherRole_ = nullptr;
  fateRole_ = nullptr;
  button_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::fate
