#include "ui/pvp/HistoryTopScore.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleImage.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::pvp {
namespace {

constexpr const char* kPack = "ui/topscore";

}  // namespace

HistoryTopScore::HistoryTopScore(int newRank, int oldRank, int gold)
    : SpritePane(Width, Height), newRank_(newRank), oldRank_(oldRank), gold_(gold) {}

HistoryTopScore::~HistoryTopScore() = default;

void HistoryTopScore::onCreate() {
  SpritePane::onCreate();
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));

  // The light turns behind for as long as the pop-up shows; the title plays once and rests.
  const auto light =
      addChild({.x = Width / 2, .y = 70, .touchable = false}, Res::getMovieClip(kPack, "light"));
  juggler().add(light);
  const auto title =
      addChild({.x = Width / 2, .y = 70, .touchable = false}, Res::getMovieClip(kPack, "topscore"));
  title->setCompleteCB({this, [] {}});
  juggler().add(title);

  // The best rank that this one beats: under the title "New best rank!", a plain "Best rank" over
  // it read as the best held now, worse than the current rank beside it.
  add<TitleImage>({.x = 40, .y = 140}, Lang::Arena_PreviousBestRank(), oldRank_);
  const std::string rise = " (↑" + std::to_string(wrappingSubtract(oldRank_, newRank_)) + ")";
  add<TitleImage>({.x = 40, .y = 180}, Lang::Arena_CurrentRank(), newRank_, rise);

  add<LaceBg>({.x = 20, .y = 222}, static_cast<int>(Width) - 40, 34);
  const auto reward = add<GameLabel>({.x = 40, .y = 228}, Lang::Arena_CanGetReward(),
                                     LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  reward->validate();
  add<ResIconLabel>({.x = 40 + reward->width() + 8, .y = 226},
                    ResourceAmount{.type = Enums::eResourceType_Gold, .count = gold_});
  add<GameLabel>(
      {.x = 0, .y = 264, .width = Width}, Lang::Arena_RewardSendByMail(),
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 14, .align = TextAlign::Center});

  ok_ = add<GameButton>({.x = Width / 2 - 60, .y = 290, .width = 120}, Lang::OK());
  ok_->on(Event::Triggered, this, [this] {
    const Ref<HistoryTopScore> self = this;
    Global::windowMgr()->removePopUp(self, true);
  });
  WayOut::mark(*ok_);
}

}  // namespace pelor::ui::pvp
