/*
 * Builds a challenge's tooltip when it comes on stage and starts the opening animation once the
 * content is in place. The time label has two modes: for the boss open now, a ticker rewrites it
 * through showCountdown each second; for the rest, it gets a fixed text from openTimeText. The
 * drops are added last and may be absent.
 */
#include "ui/challenge/ChallengeDetailPane.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/model/DataManager.h"
#include "game/model/hub/ChallengeModel.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::challenge {
namespace {

constexpr double margin = 20;
constexpr double openTimeWidth = 220;
constexpr double dropsY = 118;
constexpr double firstDropX = 80;
constexpr double dropStep = 50;
constexpr double dropScale = 0.6;

}  // namespace

ChallengeDetailPane::ChallengeDetailPane(ChallengeRow row)
    : ScaleDisplayObjectAnimatable(Width, Height), row_(row) {}

ChallengeDetailPane::~ChallengeDetailPane() = default;

void ChallengeDetailPane::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "role_fate_addbg"));
  // Without a row the pane still opens, with its background alone, and openTime_ stays null.
  if (!row_) return startOpen();
  add<GameLabel>({.x = margin, .y = 14, .touchable = false}, row_->Name,
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18});
  openTime_ = add<GameLabel>(
      {.x = Width - margin - openTimeWidth, .y = 18, .width = openTimeWidth, .touchable = false},
      "", LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 14, .align = TextAlign::Right});
  const int type = row_->ID;
  // Being a boss is not enough: a boss of another day shows when it opens instead of a countdown.
  if (isBoss(type) && Global::dataMgr()->getCurrentBossChallengeId() == type) {
    // Must be set before showCountdown runs: with endTime_ still 0 the time left would be negative
    // and no text would be written.
    endTime_ = ChallengeModel::nextDayStart();
    showCountdown();
    ticker_.start(1, {this, &ChallengeDetailPane::showCountdown});
  } else {
    openTime_->setText(openTimeText(type));
  }
  add<GameLabel>({.x = margin, .y = 46, .width = Width - 2 * margin, .touchable = false},
                 Lang::replaceString(row_->Descrip), LabelStyle{.size = 14, .wrap = true});
  addDrops();
  startOpen();
}

void ChallengeDetailPane::showCountdown() {
  const double left = endTime_ - Common::nowSeconds();
  // Past the end the ticker stops and the last text stays. The cast below drops fractions, so 59.9
  // seconds left read as 59.
  if (left < 0) return ticker_.stop();
  openTime_->setText(
      Common::Substitute(Lang::TimeLaterLoseTrace(), Common::formatTime(static_cast<int>(left))));
}

void ChallengeDetailPane::addDrops() {
  const auto drops = dropsOf(row_->ID);
  if (drops.empty()) return;
  add<GameLabel>({.x = margin, .y = dropsY + 8, .touchable = false}, Lang::Drop(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  // Drops beyond the sixth are left out; the sixth icon stands at 80 + 5 * 50 = 330 of the pane's
  // 440.
  for (std::size_t i = 0; i < std::min(drops.size(), MostDrops); ++i) {
    const auto icon = add<IconBase>(
        {.x = firstDropX + dropStep * static_cast<double>(i), .y = dropsY, .touchable = false});
    icon->setScaleOff(dropScale);
    icon->hideCount();
    icon->setData(drops[i]);
    drops_.push_back(icon);
  }
}

void ChallengeDetailPane::onDispose() {
  // Stopped before the label is let go, because each tick writes to openTime_.
  ticker_.stop();
  openTime_ = nullptr;
  drops_.clear();
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::challenge
