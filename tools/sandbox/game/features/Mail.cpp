#include "tools/sandbox/game/features/Mail.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/LadderTeam.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {
namespace {

/// What `ReadMail` and `GetMailResources` answer for a mail that they leave as it was: one that
/// the box lacks, one with attachments to be read (they are taken, which reads it), one whose
/// attachments are gone or that has none to take.
constexpr int unchanged = 1;
/// Their second value: the mail stays in the box, or has left it.
constexpr int kept = 0;
constexpr int deleted = 1;

// The templates of the mail sheet in sample/sheets/mail.sheet.
constexpr int councilGift = 1;
constexpr int ladderDefence = 2;
constexpr int fenLetter = 3;

constexpr int secondsPerDay = 24 * 60 * 60;

int unreadCount(const Mailbox& box) {
  return static_cast<int>(std::ranges::count(box.mails, false, &MailInfo::IsRead));
}

Ref<MailInfo> letter(int type, std::string subject, std::string body) {
  const auto mail = make<MailInfo>();
  mail->Type = type;
  mail->Subject = std::move(subject);
  mail->Body = std::move(body);
  return mail;
}

/// Puts the mail into the box with the next serial, arrived now and unread.
void store(const World& world, Character& character, Ref<MailInfo> mail) {
  Mailbox& box = character.mail;
  mail->Serial = ++box.lastSerial;
  mail->ArriveTime = world.now();
  mail->IsRead = false;
  box.mails.push_back(std::move(mail));
}

Ref<MailInfo> findMail(Visit& visit, int serial) {
  const auto& mails = visit.character->mail.mails;
  const auto found = std::ranges::find(mails, serial, &MailInfo::Serial);
  return found != mails.end() ? *found : nullptr;
}

/// Puts a mail into the box as the first entry finds it, arrived `daysAgo`.
void keep(Visit& visit, Ref<MailInfo> mail, int daysAgo, bool read) {
  Mailbox& box = visit.character->mail;
  mail->Serial = ++box.lastSerial;
  mail->ArriveTime = visit.world.now() - daysAgo * secondsPerDay - box.lastSerial * 60;
  mail->IsRead = read;
  box.mails.push_back(std::move(mail));
}

/// A welcome without anything attached, for the veteran one back, and the council's gift of silver
/// and elixirs; the veteran has besides an old letter read long ago, the report of a ladder defence
/// with the team that held and the ladder's purse, and the gold of an event.
void startMail(Visit& visit) {
  const bool veteran = visit.serverId == World::veteranServer;
  keep(visit,
       veteran
           ? letter(0, "Welcome back, traveller",
                    "The gates stood open for your return, traveller. Elder Maren still waits by "
                    "the fountain with what the town needs doing.")
           : letter(0, "Welcome to Brightwater",
                    "The gates are open to you, traveller. Elder Maren waits by the fountain "
                    "with what the town needs doing."),
       0, false);
  const auto gift = letter(councilGift, "", "");
  gift->BodyArgs = {visit.player().Name};
  gift->Resources = {ResourceDB::create(Enums::eResourceType_Money, 2000),
                     ResourceDB::create(Enums::eResourceType_Item, 5, 21)};
  keep(visit, gift, 0, false);
  if (!veteran) return;

  const auto old = letter(fenLetter, "", "");
  old->BodyArgs = {"Old Hale"};
  keep(visit, old, 40, true);
  const auto defence = letter(ladderDefence, "", "");
  defence->BodyArgs = {"Corvin"};
  defence->Resources = {ResourceDB::create(Enums::eResourceType_Money, 500)};
  // The team that held: the ladder team's heroes, or the first five without one.
  const auto& teams = visit.player().LadderTeamList;
  const auto held = [&](const Ref<Role>& hero) {
    if (teams.empty() || !teams.front()) return true;
    return std::ranges::count(teams.front()->Roles, hero->RoleId) > 0;
  };
  for (const auto& hero : visit.character->roles) {
    if (defence->RoleList.size() == 5) break;
    if (!held(hero)) continue;
    const auto member = defence->RoleList.emplace_back(make<RoleSimpleDB>());
    member->RoleId = hero->RoleId;
    member->Level = hero->Level;
    member->Quality = hero->QualityLevel;
    member->StarLevel = hero->StarLevel;
  }
  keep(visit, defence, 1, false);
  const auto prize =
      letter(0, "The harvest fair", "Your share of the fair's takings, with thanks.");
  prize->Resources = {ResourceDB::create(Enums::eResourceType_Gold, 300),
                      ResourceDB::create(Enums::eResourceType_Item, 2, 31)};
  keep(visit, prize, 2, false);
}

void readMail(Visit& visit, const request::ReadMail& reading) {
  const auto mail = findMail(visit, reading.mailSerail);
  // Attachments are taken with `GetMailResources`, which reads the mail as well. The client lowers
  // its count of new mails itself by one for each mail read, so the server tells it nothing. A
  // mail read already is read again, without harm.
  if (!mail || !mail->Resources.empty()) return reading.reply(unchanged, kept);
  mail->IsRead = true;
  reading.reply(0, kept);
}

/// A hero that a mail brings and that the character has come to own since it was sent comes as his
/// soul stones, as a hero already owned does: the letter, and the rewards pop-up of its claim, show
/// what the claim gives.
void heroesOwnedAsTheirSoulStones(Visit& visit) {
  for (const auto& mail : visit.character->mail.mails) {
    for (auto& resource : mail->Resources) {
      if (resource->Type == Enums::eResourceType_PARTNER && visit.ownsHero(resource->Arg) &&
          SheetPartnerInfoData::findByPK(resource->Arg))
        resource = ResourceDB::create(Enums::eResourceType_PARTNER, -1, resource->Arg)->changeDB();
    }
  }
}

void listMails(Visit& visit, const request::GetMails& asked) {
  heroesOwnedAsTheirSoulStones(visit);
  asked.reply(visit.character->mail.mails);
}

void takeAttachments(Visit& visit, const request::GetMailResources& taking) {
  const auto mail = findMail(visit, taking.mailSerail);
  if (!mail || mail->Resources.empty()) return taking.reply(unchanged, kept);
  for (const auto& resource : std::exchange(mail->Resources, {})) visit.give(*resource);
  std::erase(visit.character->mail.mails, mail);
  taking.reply(0, deleted);
}

/// `mail.send TITLE BODY [ITEM COUNT]`, to the player who entered last: a mail from the
/// townsfolk, with an item attached if one is named.
void sendMail(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2 && arguments.size() != 4) throw Error("it takes two or four arguments");
  const auto visits = server.visits();
  if (visits.empty()) throw Error("no player has entered");
  const auto mail = letter(0, arguments[0], arguments[1]);
  if (arguments.size() == 4) {
    const int itemId = integerArgument(arguments, 2);
    const int count = integerArgument(arguments, 3);
    if (!SheetItemData::findByPK(itemId) || count <= 0)
      throw Error("no item {} can be sent {} times", itemId, count);
    mail->Resources = {ResourceDB::create(Enums::eResourceType_Item, count, itemId)};
  }
  deliver(*visits.back(), mail);
}

}  // namespace

void deliver(Visit& visit, Ref<MailInfo> mail) {
  store(visit.world, *visit.character, std::move(mail));
  visit.push().UpdateNewMailCount(unreadCount(visit.character->mail));
}

void deliver(World& world, Character& character, Ref<MailInfo> mail) {
  store(world, character, std::move(mail));
  if (!world.connected) return;
  for (Visit* visit : world.connected()) {
    if (visit->character.get() == &character)
      visit->push().UpdateNewMailCount(unreadCount(character.mail));
  }
}

void enterMail(Visit& visit) {
  Mailbox& box = visit.character->mail;
  if (!std::exchange(box.started, true) && visit.world.bringsFirstMails) startMail(visit);
  visit.push().UpdateNewMailCount(unreadCount(box));
}

void serveMail(Visit& visit) {
  visit.on<request::GetMails>(listMails);
  visit.on<request::ReadMail>(readMail);
  visit.on<request::GetMailResources>(takeAttachments);
}

void controlMail(GameServer& server) {
  server.controls.add(
      "mail.send", "TITLE BODY [ITEM COUNT]",
      "sends the player who entered last a mail from the townsfolk, with the items if named",
      [&server](const Controls::Arguments& arguments) { sendMail(server, arguments); });
}

}  // namespace pelor::sandbox
