/*
 * Builds a pop-up with a looping glow, a one-time activation effect, a sentence on the partner's
 * rise and a band with the receiving hero's icon and bonus. The content is built in onCreate from
 * the role, row and flag that the constructor stores, and is not refreshed afterwards. The glow
 * runs on the juggler until onDispose takes it off.
 */
#include "ui/partner/PartnerFateTip.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/heroes/FateLines.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/tooltips/PropTool.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr Rgb bandTint = 0xA90000;

/// "[name]" in the hero's quality colour.
std::string bracketedName(const Ref<Role>& hero, int roleId) {
  // A hero that was not found gets white; the name itself comes from the sheet by id, so it can be
  // shown without a Role.
  const Rgb color = hero ? Common::ItemColor(hero->qualitycolor()) : AssetsPack::LABEL_WHITE;
  return Common::setColorToString("[" + roleSheetName(roleId) + "]", color);
}

}  // namespace

PartnerFateTip::PartnerFateTip(Ref<Role> role, Row<SheetRelationsFateData> sheet, bool isquality)
    : ScaleDisplayObjectAnimatable(Width, Height),
      role_(std::move(role)),
      sheet_(sheet),
      isquality_(isquality) {}

PartnerFateTip::~PartnerFateTip() = default;

void PartnerFateTip::onCreate() {
  ScaleDisplayObjectAnimatable::onCreate();
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  const auto close = add<GameImageButton>({.x = Width - 48, .y = -18});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, [this] { Global::windowMgr()->removePopUp(this, true); });

  // The glow is kept in a field because onDispose has to find it again to take it off the juggler.
  glow_ = Res::getMovieClip("ui/guang2", "guang2");
  glow_->setTouchable(false);
  addChild({.x = Width / 2}, glow_);
  juggler().add(glow_);
  // The activation plays once and then stays on its last frame, off the clock.
  const auto activation = Res::getMovieClip("ui/jihuoyf", "jihuoyf");
  activation->setTouchable(false);
  activation->setCompleteCB({this, [] {}});
  addChild({.x = Width / 2}, activation);
  juggler().add(activation);

  // Without a row or a partner the pop-up keeps its frame, effects and close button, so the player
  // can still dismiss it.
  if (!sheet_ || !role_) return;
  const auto& row = *sheet_;
  const auto receiver = Global::roleMgr()->getRoleById(row.RoleID);
  const std::string partnerName = bracketedName(role_, role_->RoleId);
  const std::string receiverName = bracketedName(receiver, row.RoleID);
  // Both wordings take the partner first and the receiver last; between them stands either the
  // coloured quality name or the bare star count, read from the role at this moment.
  const std::string message =
      isquality_
          ? Common::Substitute(Lang::RelationsFateByQuality(),
                               {partnerName,
                                Common::setColorToString(qualityName(role_->quality()),
                                                         Common::ItemColor(role_->qualitycolor())),
                                receiverName})
          : Common::Substitute(Lang::RelationsFateByStar(),
                               {partnerName, std::to_string(role_->star()), receiverName});
  // The names carry colour markup from setColorToString, so the label has to be an html one. Its x
  // is (440 - 360) / 2 = 40, which centres it.
  add<GameLabel>({.x = (Width - 360) / 2, .y = 60, .width = 360, .touchable = false}, message,
                 LabelStyle{.leading = 5, .html = true, .wrap = true});

  // The band is added before the icon and the bonus labels so that they are drawn over it; it
  // covers y from 120 to 220.
  const auto band = addChild({.y = 120, .width = Width, .height = 100, .touchable = false},
                             Res::getImage("images/hook_bg"));
  band->setColor(bandTint);
  const auto icon = add<RoleIcon>({.x = 40, .y = 128, .touchable = false});
  // A receiver missing from the role manager leaves the icon without data, while its name and
  // bonus still appear from the row.
  if (receiver) icon->setData(receiver);
  add<GameLabel>({.x = 140, .y = 138, .touchable = false}, Lang::RoleFate_Bonus(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW});
  add<GameLabel>(
      {.x = 140, .y = 168, .width = Width - 160, .touchable = false},
      receiverName + " " + PropTool(row.PropId).porpName() + " +" + std::to_string(row.PropValue),
      LabelStyle{.html = true});
}

void PartnerFateTip::onDispose() {
  if (glow_) juggler().remove(glow_);
  glow_ = nullptr;
  role_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::partner
