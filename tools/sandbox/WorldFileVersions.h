#pragma once

#include <array>

/// The versions of the world file: what each first keeps, and what the sandbox still reads. A
/// field that a kept struct gains raises `worldFileVersion` and gets its version here.
namespace pelor::sandbox::worldfile {

/// The first version that keeps the records of the day (the daily deeds and claims, the calendar's
/// sales opened, the homecoming) and the achievements.
inline constexpr int keepsTheDay = 14;
/// The first version that keeps the recharge offers that run, and the periods of each character's
/// part in them.
inline constexpr int keepsTheOffers = 15;
/// The first version that keeps the timed events' run, with what each player has done of it.
inline constexpr int keepsTheEvents = 16;
/// The first version that keeps each character's run of the limited gamble and period of the box
/// gacha, so that a new start goes on with them.
inline constexpr int keepsTheGachas = 17;
/// The first version that keeps each character's offer of the investment fund.
inline constexpr int keepsTheFund = 18;
/// The first version whose townsfolk hold the arena's ranks by their levels.
inline constexpr int ranksByLevel = 19;
/// The first version that keeps the king's war's bouts fought and their recordings.
inline constexpr int keepsTheBouts = 20;
/// The first version that keeps what each character has scored in the cross-server ranking.
inline constexpr int keepsTheRankingTally = 21;
/// The first version that keeps how many levels a guild dungeon's last relay took.
inline constexpr int keepsTheLevelsTaken = 22;
/// The first version that keeps the king's war whose flowers and supports are kept.
inline constexpr int keepsTheFlowersWar = 23;
/// The first version that keeps a guild dungeon's relay under way: its seed and the teams that it
/// has fielded, so that a restart neither fights it again otherwise nor forgets how it ended.
inline constexpr int keepsTheRelay = 24;
/// The first version that keeps whose war the king's war's registrations and qualifications are.
inline constexpr int keepsTheEntriesWar = 25;
/// The first version that keeps which achievements each character has claimed.
inline constexpr int keepsTheClaims = 26;
/// The first version whose veterans were made with a saved line-up of every kind and their
/// first-purchase gift claimed, as the sample's are made now.
inline constexpr int veteransCaughtUp = 27;
/// The first version that keeps the damage that each team of a guild dungeon's relay under way has
/// dealt in its fights.
inline constexpr int keepsTheRelayDamage = 28;
/// The first version whose veterans were made with the soul stones of one hero gathered, enough for
/// the black market's cheaper offers.
inline constexpr int veteransGatheredSouls = 29;
/// The first version that keeps which run of the limited gamble has paid its place's rewards.
inline constexpr int keepsTheLimitedPaid = 30;
/// The first version that keeps how many days of its month each character has signed in on.
inline constexpr int keepsTheSignInCount = 31;
/// The first version whose characters begin a run of the limited gamble with no points: before,
/// each began with 120.
inline constexpr int limitedRunsFromNothing = 32;
/// The first version that keeps the won fights counted towards the next shop that opens for a
/// while.
inline constexpr int keepsTheWinsToAShop = 33;
/// The first version that keeps when the guild race last ended and whom its winner has been told.
inline constexpr int keepsTheRaceNews = 34;
/// The first version that keeps when a guild's dungeon event last moved.
inline constexpr int keepsTheDungeonsMove = 35;
/// The first version that keeps the guild mercenaries that each character has hired today and for
/// its expedition and its climb. Files before it have none hired.
inline constexpr int keepsTheHires = 36;
/// The first version that keeps the gold that each character recharged on the calendar day, which
/// the gold back group returns half of at midnight. Files before it count the day's recharge of
/// their play day as the gold of their calendar day.
inline constexpr int keepsTheRechargeDay = 37;
/// The first version that keeps how far a guild dungeon's relay under way has been watched. Files
/// before it have it watched from its start again.
inline constexpr int keepsTheRelayWatched = 38;
/// The first version all of whose files hold the market's sale of the calendar's week at its end
/// alone; a file before it may hold that sale for the whole week, which keeps to the days of the
/// gold shop's sale, from Friday, as it is read.
inline constexpr int salesAtTheWeekend = 38;
/// The first version that keeps which homecoming the rewards that each character took of it are of.
/// A file before it holds those of an ended one when the play day of the last day's reward taken
/// was over before the homecoming under way began, and otherwise those of the one under way as it
/// is read, with no more days taken than that one has had play days until the last day's.
inline constexpr int keepsTheHomecomingsStart = 39;
/// The first version that keeps a guild dungeon's relay by the server's clock: its teams as its
/// fights began and when they began, in place of how far it had been watched. A relay under way in
/// a file before it runs from its event's last move, and takes its teams as they stand at the
/// first ask.
inline constexpr int keepsTheRelaysCourse = 40;
/// The first version that keeps, for each player away as its raid at the mines was fought or came
/// back, the prompts that it is still to be told of.
inline constexpr int keepsTheUntoldRaids = 41;
/// The first version all of whose files hold the market's sale of the calendar's week from Friday,
/// with the gold shop's sale; a file before it may hold that sale from Saturday, which begins on
/// Friday as it is read.
inline constexpr int salesWithTheGoldShops = 42;
/// The achievements that the sample world added after books of older files were started: those
/// books open them, and any other achievement that they lack was claimed.
inline constexpr std::array achievementsAddedSince = {302};
/// The oldest version that the sandbox still reads.
inline constexpr int oldestRead = 13;

}  // namespace pelor::sandbox::worldfile
