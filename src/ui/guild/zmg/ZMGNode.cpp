/*
 * Draws one marker in steps, as its textures arrive. setMarker() wipes the old content, takes the
 * node's position and requests the icon; onLoaded() adds the icon and, for a guild, the labels,
 * then requests the bar skins, which onBarsLoaded() slips in between. advance() is called from
 * outside and does nothing until the icon is there. The sprite's own position is the point on the
 * track, and the children are placed around it.
 */
#include "ui/guild/zmg/ZMGNode.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/records/ZMGGuildInfo.h"
#include "ui/guild/zmg/ZMGNodeDate.h"
#include "ui/toolkit/bars/CutPicture.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::guild {
namespace {

constexpr double barAboveIcon = 5;
constexpr double labelWidth = 160;

}  // namespace

ZMGNode::~ZMGNode() = default;

void ZMGNode::clear() {
  // Both loads are cancelled first, so that a texture requested for the former marker can't land
  // on the new one.
  load_.cancel();
  bars_.cancel();
  disposeChildren();
  icon_ = nullptr;
  hp_ = nullptr;
  name_ = nullptr;
  countdown_ = nullptr;
}

void ZMGNode::setMarker(Ref<ZMGNodeDate> marker) {
  clear();
  marker_ = std::move(marker);
  // Without a node row no icon is requested, so wherever icon_ is set, `mode` may be read.
  if (!marker_ || !marker_->mode) return;
  setPosition(marker_->mode->PosX, marker_->mode->PosY);
  if (marker_->playerIcon.empty()) return;
  // The bar skins load apart: without them a guild still shows its icon and walks.
  load_.image(marker_->playerIcon, {this, &ZMGNode::onLoaded});
}

void ZMGNode::onLoaded(const Ref<Texture>& texture) {
  // The icon stands with the middle of its bottom edge on the track point.
  icon_ = add<Image>({.x = -texture->width() / 2, .y = -texture->height(), .touchable = false},
                     texture);
  if (marker_->isMonster) return;
  const double top = barTop();
  name_ = add<GameLabel>(
      {.x = -labelWidth / 2, .width = labelWidth, .touchable = false},
      marker_->guildInfo->guildName(),
      LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 14, .align = TextAlign::Center});
  // The name's height is needed to set it on top of the bar, so the label is laid out first.
  name_->validate();
  name_->setY(top - name_->height());
  // Outlined: it lies on the track, whose light sand would swallow bare green digits.
  countdown_ = add<GameLabel>({.x = -labelWidth / 2, .width = labelWidth, .touchable = false}, "",
                              LabelStyle{.color = AssetsPack::LABEL_GREEN,
                                         .size = 14,
                                         .filter = FilterType::Outline,
                                         .align = TextAlign::Center});
  // Sample digits give the label its height, to centre it on the track point; it then stays blank
  // until advance() writes a time.
  countdown_->setText("00:00");
  countdown_->validate();
  countdown_->setY(-countdown_->height() / 2);
  countdown_->setText("");
  bars_.images({"zmg/hp_bg", "zmg/hp"}, {this, &ZMGNode::onBarsLoaded});
}

// For an icon 60 high this is -65. It needs icon_, so it is called only once the icon has loaded.
double ZMGNode::barTop() const {
  return -icon_->height() - barAboveIcon;
}

void ZMGNode::onBarsLoaded(const LatestLoad::Textures& textures) {
  // Just above the icon, beneath the labels.
  const Placement bar{.x = -BarLeft, .y = barTop(), .width = BarWidth, .touchable = false};
  const auto background = make<Image>(textures.at(0));
  background->place(bar);
  addChildAt(background, 1);
  hp_ = make<Image>(textures.at(1));
  hp_->place(bar);
  addChildAt(hp_, 2);
  fillHp();
}

// A guild with 10 of 1000 points would fill 0.5 of the 52 wide bar and gets 5 instead; with 500 it
// fills 26, and with 0 the minimum doesn't apply.
void ZMGNode::fillHp() {
  const auto& guild = *marker_->guildInfo;
  const double share =
      limitedFraction(static_cast<double>(guild.Hp) / static_cast<double>(guild.MaxHp));
  cutPicture(*hp_, BarWidth, guild.Hp > 0 ? std::max(share, LeastLivingFill / BarWidth) : share);
}

void ZMGNode::advance(std::int64_t nowMilliseconds) {
  if (!marker_ || !icon_ || marker_->isMonster) return;
  const auto& target = marker_->targetPoint;
  if (marker_->isDead) {
    if (target) setPosition(*target);
    if (countdown_) {
      countdown_->dispose();
      countdown_ = nullptr;
    }
    return;
  }
  // At the end of the track the target is the node itself, where setMarker() put the marker, so it
  // stands still without a countdown.
  if (!target || (x() == target->x && y() == target->y)) return;
  const auto& node = *marker_->mode;
  const auto& guild = *marker_->guildInfo;
  // Whole seconds, the unit of the start and walking times. With a start of 1000, a walk of 60 and
  // now 1015, the countdown has 45 left and the marker is a quarter of the way: from x 100 to 300
  // it stands at 150.
  const double now = static_cast<double>(nowMilliseconds / 1000);
  const double start = guild.StartTime;
  const double walk = node.Time;
  if (countdown_)
    countdown_->setText(Common::formatTime(static_cast<int>(std::max(0.0, start + walk - now))));
  // A node without a walking time is reached at once.
  const double progress = walk <= 0 ? 1 : limitedFraction((now - start) / walk);
  setPosition(node.PosX + (target->x - node.PosX) * progress,
              node.PosY + (target->y - node.PosY) * progress);
  if (hp_) fillHp();
}

void ZMGNode::onDispose() {
  clear();
  marker_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::guild
