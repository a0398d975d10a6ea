/*
 * Builds the guild dungeon's overlay once and then keeps two parts of it current. onCreate() first
 * gathers the bosses still ahead and the player's place, because buildTop() turns both into
 * labels, and subscribes to the director last. From then on an entering boss becomes the tracked
 * unit whose hit point changes drive the bar through updateHp(), and item box events rewrite the
 * spoils. Without a director nothing is built.
 */
#include "ui/scene/battle/GuildCombatUI.h"

#include "assets/res/Res.h"
#include "engine/base/Event.h"
#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "ui/scene/battle/BossChallengeUI.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor {
namespace {

constexpr Rgb kNameColor = 0xFF3C00;
constexpr int kBossRoleType = 4;
constexpr double kRowLeft = 105;
constexpr double kRowTop = 78;
constexpr double kRowGap = 28;

Ref<TitleLabel> pair(Sprite& parent, double x, double y, const std::string& title, int value) {
  return parent.add<TitleLabel>({.x = x, .y = y}, title, std::to_string(value),
                                TitleLabelStyle{.filterType = FilterType::Outline});
}

}  // namespace

void GuildCombatUI::onCreate() {
  Sprite::onCreate();
  const auto director = Global::sceneMgr();
  if (!director) return;
  const int present = director->guilPresentLevel();
  const auto rows = SheetGuildDungeonLevelData::findByDungeonId(guildCombatId_);
  // Starts at the present level, so the boss being fought is counted too: with 5 rows and a
  // present level of 2, rows 2, 3 and 4 are read. A negative level starts at row 0, and a level
  // without a first-wave boss adds nothing.
  for (int index = std::max(present, 0); index < static_cast<int>(rows.size()); ++index) {
    if (const auto boss = BossChallengeUI::firstWaveBoss(rows[index]->LevelId))
      bosses_.push_back(boss);
  }
  const auto& queue = director->guildPlayer();
  const auto player = Global::dataMgr() ? Global::dataMgr()->player() : nullptr;
  // Without a signed-in player the loop does not run and the place stays 0; a match at index 2
  // gives place 3.
  for (std::size_t place = 0; player && place < queue.size(); ++place) {
    if (queue[place] && queue[place]->PlayerId == player->entityId) {
      myPosition_ = static_cast<int>(place) + 1;
      break;
    }
  }
  buildTop(queue);

  const auto bottom = add<Sprite>();
  const auto exit = bottom->add<GameImageButton>();
  exit->setUrl("combat/exit");
  exit->setPosition(Enums::fullWidth - 100, Enums::fullHeight - 100);
  exit->on(Event::Triggered, this, [this] {
    if (const auto scenes = Global::sceneMgr()) scenes->guildCancel(guildCombatId_);
  });

  director->on(GameEvent::ENTER_SCENE, this, &GuildCombatUI::onEnterScene);
  director->on(GameEvent::DROP_ITEMBOX, this, &GuildCombatUI::onDropItemBox);
}

void GuildCombatUI::buildTop(const RecordList<GuildCombatDB>& queue) {
  const auto top = add<Sprite>();
  if (!queue.empty() && queue.front()) {
    const auto head = top->add<PlayerIcon>({.x = 10, .y = 10});
    head->setPlayerInfo(queue.front()->Sex, queue.front()->Level);
    top->add<GameLabel>({.x = 105, .y = 50}, queue.front()->playerName(),
                        LabelStyle{.color = kNameColor, .filter = FilterType::Outline});
  }
  const auto boss = bosses_.empty() ? nullptr : bosses_.front();
  hpBar_ = BossChallengeUI::addBossPlate(*top, boss, 570, "combat/monstor", "combat/hp", kBarWidth);
  // Stays empty until a boss enters and updateHp() writes the first figure.
  percent_ = top->add<GameLabel>(
      {.x = 675, .y = 55, .width = kBarWidth}, "",
      LabelStyle{.color = kWhite, .filter = FilterType::Outline, .align = TextAlign::Center});
  pair(*top, 690, 90, Lang::RemainTeam(), static_cast<int>(bosses_.size()));
  // The queue, the player's place and the spoils stand in one row under the first player's name,
  // above the heads of the bands: the player's walks in from the left at the height of the field,
  // which at no shape of the screen leaves a free column beside it.
  const auto director = Global::sceneMgr();
  double x = kRowLeft;
  const auto next = [&](const std::string& title, int value) {
    const auto label = pair(*top, x, kRowTop, title, value);
    // Must come before width(), so that the step uses the finished label's size: a label 120 wide
    // at 105 puts the next one at 253.
    label->validate();
    x += label->width() + kRowGap;
    return label;
  };
  next(Lang::RemainPlayer(), static_cast<int>(queue.size()));
  next(Lang::MyPosition(), myPosition_);
  spoils_ = next(Lang::Spoils(), director ? director->dropNum() : 0);
}

void GuildCombatUI::onEnterScene(Event& event) {
  const auto unit = event.data().tryAs<Ref<UnitData>>().value_or(nullptr);
  if (!unit || !unit->sheetData || unit->sheetData->RoleType != kBossRoleType) return;
  // The former boss is let go first, so its later changes cannot move the bar, and a unit that
  // enters twice is not listened to twice.
  if (tracked_) tracked_->off(this);
  tracked_ = unit;
  unit->on(GameEvent::UNIT_HP_CHANGE, this, &GuildCombatUI::updateHp);
  // Fills the bar at once, without waiting for the first hit.
  updateHp();
}

void GuildCombatUI::updateHp() {
  if (!tracked_) return;
  // A share of 0.5 makes the bar 58 of its 116 units wide and shows 50%.
  const double share = BossChallengeUI::hpShare(tracked_->hp(), tracked_->maxHp());
  if (hpBar_) hpBar_->setWidth(share * kBarWidth);
  if (percent_) percent_->setText(std::to_string(toInt32(share * 100)) + "%");
}

// Nothing is added up here: each event writes the director's dropNum() plus its own count, 0 when
// it carries none. With dropNum() at 3, a sweep of 2 shows 5.
void GuildCombatUI::onDropItemBox(Event& event) {
  const auto director = Global::sceneMgr();
  if (spoils_ && director)
    spoils_->setValue(std::to_string(director->dropNum() + event.data().valueOr(0)));
}

void GuildCombatUI::onDispose() {
  tracked_.reset();
  bosses_.clear();
  spoils_.reset();
  percent_.reset();
  hpBar_.reset();
  Sprite::onDispose();
}

}  // namespace pelor
