#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/GambleScoreDB.h"
#include "game/records/LimitGambleRewardDB.h"
#include "game/records/MailInfo.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Mail.h"
#include "tools/sandbox/game/features/SpanRank.h"

namespace pelor::sandbox {
namespace {

// The hero gamble. What comes of a draw follows from how many draws the character has made, so
// that a journey knows what it will find: a first single draw of each currency brings a hero not
// yet owned, a ten-draw brings an owned one fifth and a new one last, and the rest are goods.

constexpr int refused = -1;
constexpr int silverOnce = 0;
constexpr int silverTen = 1;
constexpr int goldOnce = 2;
constexpr int goldTen = 3;
constexpr int vipDraw = 4;
constexpr int limitedOnce = 5;
constexpr int limitedTen = 6;

constexpr int silverOncePrice = 10000;
constexpr int silverTenPrice = 90000;
constexpr int goldOncePrice = 288;
constexpr int goldTenPrice = 2590;
constexpr int vipPrice = 400;
constexpr int vipLevelNeeded = 10;
/// The silver that comes with each summons of the gold and royal gambles.
constexpr int goldDrawBonus = 1000;

constexpr int silverWait = 10 * 60;
/// The wait for the limited gamble's next free single draw, which never outlasts the event.
constexpr int limitedWait = 4 * 60 * 60;
/// The limited gamble runs for a day, and its results show for an hour after, until the next run:
/// a player who looks finds it running, but for that hour.
constexpr int limitedLasts = 24 * 60 * 60;
constexpr int limitedShown = 60 * 60;
/// A character begins each run with no points; each draw adds its own.
constexpr int limitedFirstScore = 0;
constexpr int limitedOncePoints = 10;
constexpr int limitedTenPoints = 100;
/// The scores of the townsfolk in the limited gamble, best first, which a character passes only by
/// summoning through the run: the free single draws of a day pass the tenth at most, which five
/// draws or a ten-draw take, and the third takes six ten-draws. Two have the same score, and hold a
/// place each: the ranking shows one holder for each place, so a shared place would hide one.
constexpr int limitedFolkScores[] = {1200, 800, 600, 400, 400, 250, 160, 100, 80, 50};
constexpr int goldWait = 24 * 60 * 60;
constexpr int featuredSoulStones = 10;

/// Today's heroes of the royal summons, and the week's.
constexpr int featured[] = {104, 106, 108};
constexpr int heroOfTheWeek = 107;

bool owns(const Character& character, int roleId) {
  return std::ranges::any_of(character.roles,
                             [&](const auto& role) { return role->RoleId == roleId; });
}

/// Goods of the quality range, in the sheet's order; soul stones are the heroes' own.
std::vector<int> goods(int lowest, int highest) {
  std::vector<int> ids;
  for (const auto& row : SheetItemData::getDatas()) {
    if (row->Type != 4 && row->Quality >= lowest && row->Quality <= highest) ids.push_back(row->ID);
  }
  return ids;
}

class Draw {
 public:
  explicit Draw(Visit& visit) : visit_(visit) {}

  /// A hero not yet owned, or else an owned one.
  void newHero() {
    for (const auto& row : SheetPartnerInfoData::getDatas()) {
      if (!owns(*visit_.character, row->RoleId)) return hero(row->RoleId);
    }
    ownedHero();
  }

  /// An owned hero, whose soul stones the player gets; a new one while none is owned.
  void ownedHero() {
    const auto& roles = visit_.character->roles;
    if (roles.empty()) return newHero();
    hero(roles[static_cast<std::size_t>(count()) % roles.size()]->RoleId);
  }

  void hero(int roleId) {
    if (!owns(*visit_.character, roleId)) {
      visit_.addHero(roleId);
      drawn.push_back(ResourceDB::create(Enums::eResourceType_PARTNER, 1, roleId));
      return;
    }
    const auto reward = ResourceDB::create(Enums::eResourceType_PARTNER, -1, roleId);
    const auto stones = reward->changeDB();
    visit_.addItem(stones->Arg, stones->Num);
    drawn.push_back(reward);
  }

  void item(int lowest, int highest) {
    const auto ids = goods(lowest, highest);
    if (ids.empty()) return;
    const int id = ids[static_cast<std::size_t>(count() * 7 + static_cast<int>(drawn.size()) * 3) %
                       ids.size()];
    visit_.addItem(id, 1);
    drawn.push_back(ResourceDB::create(Enums::eResourceType_Item, 1, id));
  }

  void soulStones(int roleId) {
    const auto partner = SheetPartnerInfoData::findByPK(roleId);
    if (!partner) return;
    visit_.addItem(partner->SoulStoneID, featuredSoulStones);
    drawn.push_back(
        ResourceDB::create(Enums::eResourceType_Item, featuredSoulStones, partner->SoulStoneID));
  }

  /// The character's draws so far.
  int count() const { return visit_.character->gambleDraws; }

  RecordList<ResourceDB> drawn;

 private:
  Visit& visit_;
};

/// The gold price of a single or ten-draw: the promotion's while it runs, its first and last
/// second excepted, else the usual one.
int goldPrice(const Visit& visit, bool ten) {
  const auto& promotion = visit.character->gamblePromotion;
  const int now = visit.world.now();
  if (now > promotion.start && now < promotion.end) {
    return ten ? promotion.price10 : promotion.price1;
  }
  return ten ? goldTenPrice : goldOncePrice;
}

void tellGamblePromotion(Visit& visit) {
  const auto& promotion = visit.character->gamblePromotion;
  visit.push().UpdateGamblePro(promotion.start, promotion.end, "Summoning Festival",
                               "Gold summons cost less while the festival lasts.", {},
                               promotion.price1, promotion.price10, 0, 0, nullptr);
}

bool pay(Visit& visit, int currency, int price) {
  Player& player = visit.player();
  if ((currency == Enums::eResourceType_Money ? player.Money : player.Gold) < price) return false;
  if (currency == Enums::eResourceType_Money) {
    visit.addMoney(-price);
  } else {
    visit.addGold(-price);
  }
  return true;
}

/// The character's place: one more than the townsfolk's scores above its own, as it stands ahead
/// of a townsperson of the same score.
int limitedRank(int score) {
  return 1 + static_cast<int>(std::ranges::count_if(limitedFolkScores,
                                                    [score](int folk) { return folk > score; }));
}

RecordList<ResourceDB> limitedPrizes() {
  RecordList<ResourceDB> prizes;
  for (const int hero : {104, 106, 108, 107})
    prizes.push_back(ResourceDB::create(Enums::eResourceType_PARTNER, 1, hero));
  const auto items = goods(3, 4);
  for (std::size_t i = 0; i < items.size() && prizes.size() < 8; ++i)
    prizes.push_back(ResourceDB::create(Enums::eResourceType_Item, 1, items[i]));
  return prizes;
}

/// Places 1 to 3, 4 to 10 and 11 on: every place has its band.
RecordList<LimitGambleRewardDB> limitedBands() {
  const auto band = [](int first, int last, int lowest, int gold, int silver) {
    const auto made = make<LimitGambleRewardDB>();
    made->start_rank = first;
    made->end_rank = last;
    made->min_score = lowest;
    made->rank_award = {ResourceDB::create(Enums::eResourceType_Gold, gold),
                        ResourceDB::create(Enums::eResourceType_Money, silver)};
    return made;
  };
  auto bands = RecordList<LimitGambleRewardDB>{
      band(1, 3, 600, 500, 100000), band(4, 10, 50, 200, 50000), band(11, 0, 10, 50, 20000)};
  bands.front()->rank_award.push_back(ResourceDB::create(Enums::eResourceType_PARTNER, 1, 107));
  return bands;
}

/// Whether the character has summoned in the run: only summoners hold a place of its ranking.
bool summonedInRun(const Character& character) {
  return character.limitScore.value_or(limitedFirstScore) > limitedFirstScore;
}

/// The character's score, and its place, 0 while it holds none.
void tellLimitedScore(Visit& visit) {
  const int score = visit.character->limitScore.value_or(limitedFirstScore);
  visit.push().UpdateLimitGambleScore(summonedInRun(*visit.character) ? limitedRank(score) : 0,
                                      score);
}

void tellLimitedGamble(Visit& visit) {
  const int end = visit.character->limitEnd;
  visit.push().UpdateLimitGambleInfo(end, end + limitedShown, limitedPrizes(), limitedBands(),
                                     "Eclipse summons",
                                     "For a day, gold summons that win points towards a ranking.");
}

/// Once a run has ended, the rewards of the place that the character held, by mail, if it
/// summoned in the run; each run pays once.
void rewardLimitedPlace(Visit& visit) {
  Character& character = *visit.character;
  if (!summonedInRun(character) || character.limitEnd > visit.world.now() ||
      character.limitPaidEnd == character.limitEnd)
    return;
  character.limitPaidEnd = character.limitEnd;
  const int place = limitedRank(*character.limitScore);
  for (const auto& band : limitedBands()) {
    if (place < band->start_rank || (band->end_rank > 0 && place > band->end_rank)) continue;
    const auto mail = make<MailInfo>();
    mail->Subject = "Eclipse summons";
    mail->Body = fmt::format(
        "The eclipse summons has ended, and you held place {} of its ranking. Your reward:", place);
    // A hero already owned comes as the soul stones that he would become, so that the letter
    // shows them as the rewards pop-up does.
    for (const auto& reward : band->rank_award) {
      const bool owned =
          reward->Type == Enums::eResourceType_PARTNER && visit.ownsHero(reward->Arg);
      mail->Resources.push_back(
          owned ? ResourceDB::create(reward->Type, -1, reward->Arg)->changeDB() : reward);
    }
    deliver(visit, mail);
    return;
  }
}

/// Begins the next run once the last one's ranking has been shown for its hour: with no points and
/// one free draw. False while the last run or its ranking still stands.
bool beginLimitedRunIfDue(Visit& visit) {
  Character& character = *visit.character;
  const int now = visit.world.now();
  if (character.limitEnd + limitedShown > now) return false;
  character.limitEnd = now + limitedLasts;
  character.limitScore = limitedFirstScore;
  visit.player().GambleFreeLimitTimes = 1;
  visit.player().GambleFreeLimitCDTime = 0;
  return true;
}

void tellLimitedFreeDraws(Visit& visit) {
  visit.push().UpdateLimitGambleFreeInfo(visit.player().GambleFreeLimitTimes,
                                         visit.player().GambleFreeLimitCDTime);
}

/// Pays the run's place as it ends while the player is in, and begins the next run once its
/// ranking has been shown, so that a player who stays in does not find it over for good.
void awaitLimitedEnd(Visit& visit) {
  const std::int64_t end = visit.character->limitEnd;
  visit.world.timetable.at(end * 1000, {&visit, [&visit] { rewardLimitedPlace(visit); }});
  visit.world.timetable.at((end + limitedShown) * 1000, {&visit, [&visit] {
                                                           if (!beginLimitedRunIfDue(visit)) return;
                                                           tellLimitedGamble(visit);
                                                           tellLimitedScore(visit);
                                                           tellLimitedFreeDraws(visit);
                                                           awaitLimitedEnd(visit);
                                                         }});
}

void limitedRanks(Visit& visit, const request::RequireLimitGambleScoreRanks& asked) {
  const int score = visit.character->limitScore.value_or(limitedFirstScore);
  RecordList<GambleScoreDB> lines;
  const Player& player = visit.player();
  if (summonedInRun(*visit.character)) {
    const auto own = lines.emplace_back(make<GambleScoreDB>());
    own->Id = player.entityId;
    own->Name = player.Name;
    own->Level = player.Level;
    own->Sex = player.Sex;
    own->Score = score;
  }
  const auto folk = cityPlayers(visit.serverId);
  for (std::size_t i = 0; i < folk.size() && i < std::size(limitedFolkScores); ++i) {
    const auto line = lines.emplace_back(make<GambleScoreDB>());
    line->Id = folk[i]->Id;
    line->Name = folk[i]->Name;
    line->Level = folk[i]->Level;
    line->Sex = folk[i]->RoleId;
    line->Score = limitedFolkScores[i];
  }
  // Best first, the character ahead of a townsperson of the same score, each on a place of its own.
  std::ranges::stable_sort(lines, [](const auto& a, const auto& b) { return a->Score > b->Score; });
  for (std::size_t place = 0; place < lines.size(); ++place)
    lines[place]->Rank = static_cast<int>(place) + 1;
  asked.reply(lines);
}

/// When the free single draw that a wait begun now brings comes: at the end of the event at the
/// latest, so that no free draw is promised for after it.
int nextFreeLimited(const Visit& visit, int now) {
  return std::min(now + limitedWait, visit.character->limitEnd);
}

/// Holds a wait that a moved end leaves beyond the event to its end.
void keepFreeLimitedWithinEvent(Visit& visit) {
  Player& player = visit.player();
  const int end = visit.character->limitEnd;
  if (player.GambleFreeLimitCDTime > end) player.GambleFreeLimitCDTime = end;
}

/// Takes the price of a gold ten-draw: one of the free ten-draws while the character holds any,
/// or else the gold, which the recharge events count. False, taking nothing, when gold is short.
bool payGoldTen(Visit& visit) {
  Player& player = visit.player();
  if (player.GambleFreeGoldTimes > 0) {
    --player.GambleFreeGoldTimes;
    return true;
  }
  if (!pay(visit, Enums::eResourceType_Gold, goldPrice(visit, true))) return false;
  countEventDraw(visit);
  return true;
}

/// The cards of a gold ten-draw: an owned hero fifth, a new one last, and goods between.
void drawGoldTen(Draw& draw) {
  for (int slot = 0; slot < 10; ++slot) {
    if (slot == 4) {
      draw.ownedHero();
    } else if (slot == 9) {
      draw.newHero();
    } else {
      draw.item(2, slot % 3 == 0 ? 4 : 3);
    }
  }
}

/// The limited gamble's draws: the single one free while a free draw is held or its wait has
/// passed, which starts the next wait; the ten-draw free while the gold gamble's free ten-draws
/// last. Refused once the event has ended.
void limitedGamble(Visit& visit, const request::GambleParnter& asked, Draw& draw) {
  Player& player = visit.player();
  const int now = visit.world.now();
  const auto refuse = [&] { asked.reply(refused, {}, 0, 0, 0, 0); };
  if (static_cast<double>(visit.world.nowMillis()) / 1000 >= visit.character->limitEnd)
    return refuse();
  const bool once = asked.type == limitedOnce;
  if (once) {
    if (player.GambleFreeLimitTimes > 0) {
      --player.GambleFreeLimitTimes;
      if (player.GambleFreeLimitCDTime <= now)
        player.GambleFreeLimitCDTime = nextFreeLimited(visit, now);
    } else if (player.GambleFreeLimitCDTime <= now) {
      player.GambleFreeLimitCDTime = nextFreeLimited(visit, now);
    } else if (!pay(visit, Enums::eResourceType_Gold, goldPrice(visit, false))) {
      return refuse();
    }
    if (draw.count() % 3 == 0) {
      draw.ownedHero();
    } else {
      draw.item(2, 4);
    }
  } else {
    if (!payGoldTen(visit)) return refuse();
    drawGoldTen(draw);
  }
  visit.addMoney(goldDrawBonus * (once ? 1 : 10));
  ++visit.character->gambleDraws;
  countSpanScore(visit.world, *visit.character, SpanScore::GambleDraw);
  countFeat(visit, feats::summons, static_cast<int>(draw.drawn.size()));
  visit.character->limitScore = visit.character->limitScore.value_or(limitedFirstScore) +
                                (once ? limitedOncePoints : limitedTenPoints);
  tellLimitedScore(visit);
  asked.reply(0, draw.drawn, player.GambleFreeLimitCDTime, player.GambleFreeLimitTimes,
              player.GambleFreeGoldTimes, 0);
}

void gamble(Visit& visit, const request::GambleParnter& asked) {
  Player& player = visit.player();
  const int now = visit.world.now();
  Draw draw(visit);
  const auto refuse = [&] { asked.reply(refused, {}, 0, 0, 0, 0); };
  switch (asked.type) {
    case silverOnce:
      if (player.GambleFreeMoneyCDTime <= now && player.GambleFreeTimes > 0) {
        --player.GambleFreeTimes;
        player.GambleFreeMoneyCDTime = now + silverWait;
      } else if (!pay(visit, Enums::eResourceType_Money, silverOncePrice)) {
        return refuse();
      }
      if (draw.count() == 0) {
        draw.newHero();
      } else {
        draw.item(1, 3);
      }
      break;
    case silverTen:
      if (!pay(visit, Enums::eResourceType_Money, silverTenPrice)) return refuse();
      for (int slot = 0; slot < 9; ++slot) draw.item(1, 2);
      draw.item(3, 3);
      break;
    case goldOnce: {
      const bool waiting = player.GambleFreeGoldCDTime > now;
      if (!waiting) {
        player.GambleFreeGoldCDTime = now + goldWait;
      } else if (player.GambleFreeGoldCommonTimes > 0) {
        --player.GambleFreeGoldCommonTimes;
      } else if (!pay(visit, Enums::eResourceType_Gold, goldPrice(visit, false))) {
        return refuse();
      }
      // A draw made while the free one waits counts as paid, as the client also notes. The first
      // paid one keeps the promise of a hero that the gold screens show until it is made.
      const bool firstPaid =
          waiting && (player.FirstState & Player::Player_FirstState_GamblePartner_Gold) == 0;
      if (waiting) player.FirstState |= Player::Player_FirstState_GamblePartner_Gold;
      if ((player.FirstState & Player::Player_FirstState_GamblePartner_FreeGold) == 0 ||
          firstPaid) {
        player.FirstState |= Player::Player_FirstState_GamblePartner_FreeGold;
        draw.newHero();
      } else {
        draw.item(2, 4);
      }
      visit.addMoney(goldDrawBonus);
      break;
    }
    case goldTen:
      if (!payGoldTen(visit)) return refuse();
      player.FirstState |= Player::Player_FirstState_GamblePartner_Gold;
      drawGoldTen(draw);
      visit.addMoney(goldDrawBonus * 10);
      break;
    case vipDraw:
      if (visit.vipLevel() < vipLevelNeeded) return refuse();
      if (!pay(visit, Enums::eResourceType_Gold, vipPrice)) return refuse();
      draw.soulStones(featured[draw.count() % std::size(featured)]);
      visit.addMoney(goldDrawBonus);
      break;
    case limitedOnce:
    case limitedTen:
      return limitedGamble(visit, asked, draw);
    default:
      return refuse();
  }
  ++visit.character->gambleDraws;
  countSpanScore(visit.world, *visit.character, SpanScore::GambleDraw);
  countFeat(visit, feats::summons, static_cast<int>(draw.drawn.size()));
  const bool silver = asked.type == silverOnce || asked.type == silverTen;
  asked.reply(0, draw.drawn, silver ? player.GambleFreeMoneyCDTime : player.GambleFreeGoldCDTime,
              asked.type == goldTen ? player.GambleFreeGoldTimes : player.GambleFreeTimes,
              player.GambleFreeGoldCommonTimes, 0);
}

}  // namespace

void enterGamble(Visit& visit) {
  visit.push().UpdateGambleRoles(std::vector<WireInt>(std::begin(featured), std::end(featured)));
  visit.push().UpdateGambleRolesWeak(heroOfTheWeek);
  // The limited gamble runs for a day from the first entry after the last run's ranking has
  // been shown for its hour, so that entering again or a new start of the server goes on with the
  // run or its ranking; each run begins with no points and one free draw.
  Character& character = *visit.character;
  const int now = visit.world.now();
  if (character.limitEnd <= now) rewardLimitedPlace(visit);
  if (!beginLimitedRunIfDue(visit) && !character.limitScore) {
    character.limitScore = limitedFirstScore;
    visit.player().GambleFreeLimitTimes = 1;
    visit.player().GambleFreeLimitCDTime = 0;
  }
  keepFreeLimitedWithinEvent(visit);
  tellLimitedGamble(visit);
  tellLimitedScore(visit);
  awaitLimitedEnd(visit);
  tellLimitedFreeDraws(visit);
  if (character.gamblePromotion.end > now) tellGamblePromotion(visit);
}

void controlGamble(GameServer& server) {
  server.controls.add("gamble.limitedend", "SECONDS",
                      "ends the limited gamble of the player who entered last so many seconds from "
                      "now, and tells the player",
                      [&server](const Controls::Arguments& a) {
                        Visit& visit = enteredLast(server);
                        visit.character->limitEnd = visit.world.now() + integerArgument(a, 0);
                        keepFreeLimitedWithinEvent(visit);
                        tellLimitedGamble(visit);
                        awaitLimitedEnd(visit);
                        tellLimitedFreeDraws(visit);
                      });
  server.controls.add(
      "gamble.promotion", "SECONDS PRICE1 PRICE10",
      "runs a gamble promotion from now for so many seconds for the player who entered last, the "
      "gold single and ten-draws of both gambles priced so, and tells the player",
      [&server](const Controls::Arguments& a) {
        Visit& visit = enteredLast(server);
        const int now = visit.world.now();
        visit.character->gamblePromotion = {.start = now,
                                            .end = now + integerArgument(a, 0),
                                            .price1 = integerArgument(a, 1),
                                            .price10 = integerArgument(a, 2)};
        tellGamblePromotion(visit);
      });
}

void serveGamble(Visit& visit) {
  visit.on<request::GambleParnter>(gamble);
  visit.on<request::RequireLimitGambleScoreRanks>(limitedRanks);
}

}  // namespace pelor::sandbox
