#include <array>
#include <cstdint>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/records/InvestDB.h"
#include "game/records/InvestInfoDB.h"
#include "game/records/MailInfo.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Mail.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int offerSeconds = 2 * 60 * 60;

struct Row {
  int vip;
  int cost;
  int most;
  int least;
};
/// The fund's rows, bought in this order: the second only from VIP 9.
constexpr std::array rows = {Row{0, 500, 1500, 800}, Row{9, 1000, 3200, 1600},
                             Row{0, 2000, 6000, 3000}};

Ref<InvestDB> recordOf(const Row& row) {
  auto record = make<InvestDB>();
  record->vip_level = row.vip;
  record->cost_gold = row.cost;
  record->award_gold_max = row.most;
  record->award_gold_min = row.least;
  return record;
}

bool isBought(const Player& player, const Row& row) {
  for (const auto& bought : player.InvestInfo) {
    if (bought && bought->vip_level == row.vip && bought->cost_gold == row.cost &&
        bought->award_gold_max == row.most)
      return true;
  }
  return false;
}

/// The first entry after the last offer ended opens one for two hours; entering again, or a new
/// start of the server, finds the same offer until it ends, and an offer that ends while the
/// player is in gives way to the next at once, as at an entry.
void tellOffer(Visit& visit) {
  Character& character = *visit.character;
  const int now = visit.world.now();
  if (character.investEnd <= now) {
    character.investStart = now;
    character.investEnd = now + offerSeconds;
  }
  auto offer = make<InvestInfoDB>();
  offer->start_time = character.investStart;
  offer->end_time = character.investEnd;
  for (const auto& row : rows) offer->infos.push_back(recordOf(row));
  visit.push().UpdateInvestInfo(offer);
  visit.push().UpdateInvestStateInfo(visit.player().InvestInfo);
  visit.world.timetable.at(std::int64_t{character.investEnd} * 1000,
                           {&visit, [&visit] { tellOffer(visit); }});
}

/// Only the first row not yet bought, before the end, by a player of its VIP level (a limited one
/// too, while it lasts) with its gold; the return comes at once by mail, halfway between the least
/// and the most.
void invest(Visit& visit, const request::GetInvestReward& ask) {
  Player& player = visit.player();
  const Row* next = nullptr;
  for (const auto& row : rows) {
    if (!isBought(player, row)) {
      next = &row;
      break;
    }
  }
  const bool matches = next && ask.vipLevel == next->vip && ask.cost_gold == next->cost &&
                       ask.award_min == next->least && ask.award_max == next->most;
  if (!matches || visit.character->investEnd <= visit.world.now() || visit.vipLevel() < next->vip ||
      player.Gold < next->cost)
    return ask.reply(refused, nullptr);
  visit.addGold(-next->cost);
  const auto bought = recordOf(*next);
  player.InvestInfo.push_back(bought);
  auto mail = make<MailInfo>();
  mail->Subject = "The investment fund";
  mail->Body = "Your investment has grown. Here is your return, with the fund's thanks.";
  mail->Resources = {ResourceDB::create(Enums::eResourceType_Gold, (next->least + next->most) / 2)};
  ask.reply(0, bought);
  deliver(visit, mail);
}

/// `invest.bought COUNT`: the player who entered last has bought the first rows of the fund, which
/// is pushed.
void setBought(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a count");
  const int count = integerArgument(arguments, 0);
  if (count < 0 || count > static_cast<int>(rows.size()))
    throw Error("the fund has {} rows", rows.size());
  Visit& visit = enteredLast(server);
  auto& bought = visit.player().InvestInfo;
  bought.clear();
  for (int i = 0; i < count; ++i) bought.push_back(recordOf(rows[static_cast<std::size_t>(i)]));
  visit.push().UpdateInvestStateInfo(bought);
}

}  // namespace

void enterInvest(Visit& visit) {
  tellOffer(visit);
}

void serveInvest(Visit& visit) {
  visit.on<request::GetInvestReward>(invest);
}

void controlInvest(GameServer& server) {
  server.controls.add("invest.bought", "COUNT",
                      "sets how many rows of the fund the player who entered last has bought",
                      [&server](const Controls::Arguments& a) { setBought(server, a); });
}

}  // namespace pelor::sandbox
