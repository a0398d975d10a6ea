#pragma once

#include "engine/base/Ref.h"
#include "game/records/MailInfo.h"

namespace pelor::sandbox {

struct Character;
class Visit;
struct World;

/// A character's mails, kept as the game server keeps them: the client asks for them all each time.
struct Mailbox {
  RecordList<MailInfo> mails;
  /// Of the latest mail; each new one takes the next.
  int lastSerial = 0;
  /// Whether the mails of the first entry have come.
  bool started = false;
};

/// Puts the mail into the character's box with the next serial, arrived now and unread, and tells
/// the client the count of unread mails.
void deliver(Visit& visit, Ref<MailInfo> mail);
/// The same for a character who may be away: a client of its that is in hears of it.
void deliver(World& world, Character& character, Ref<MailInfo> mail);

}  // namespace pelor::sandbox
