/*
 * Pins the byte layout of the game records. Each test hands a hex text to read(), which decodes
 * it, insists that the input is used up, writes the record again and compares the bytes; the test
 * then checks selected fields. Runs of integers hold rising numbers, so a field that is read from
 * the wrong place shows a wrong value. In these layouts integers are little-endian, a list starts
 * with its count, a string with a two-byte length, and a record in a list with a presence byte.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/DailyActCombatData.h"
#include "game/records/FlowerRecord.h"
#include "game/records/IntInt.h"
#include "game/records/InvestDB.h"
#include "game/records/ItemDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/LifeDB.h"
#include "game/records/MailInfo.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "game/records/WireValues.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/rpc/Hex.h"
#include "tools/protocol/RecordWriters.h"

// The bytes here are written by hand: the readers and the writers come from one schema, so their
// agreeing with each other would prove nothing.

namespace pelor::test {
namespace {

using testing::ElementsAre;

/// Reads a record that must take up exactly these bytes, and be written back as them.
template <class Record>
Ref<Record> read(const std::string& text) {
  const Bytes bytes = hex(text);
  ByteReader in(bytes);
  auto record = make<Record>();
  record->deserialize(in);
  // Leftover bytes would mean that the layout has a field the reader does not take, which checks
  // on single fields could miss.
  EXPECT_TRUE(in.atEnd());
  ByteWriter out;
  server::writeFields(out, *record);
  // Writing back also covers the fields that no test looks at.
  EXPECT_EQ(out.bytes(), bytes);
  return record;
}

/// The 32-bit integers from `first` to `last`.
std::string ints(int first, int last) {
  // Works for 0 to 255, as the value fills the low byte and the other three are zero: ints(3, 4)
  // gives 03000000 04000000.
  std::string text;
  for (int value = first; value <= last; ++value) text += fmt::format("{:02x}000000", value);
  return text;
}

TEST(WireLayout, Player) {
  // Each plain integer is the position of its field.
  const auto player = read<Player>(
      "2a000000 3f004001  01000000  0300416e6e" + ints(3, 17) +
      "02 00 01 01 09000000  01 01 e9030000 05000000  00" + ints(21, 23) + "00" + ints(25, 38) +
      "07000000 00000000  010047" + ints(41, 43) + "01 2c000000" + ints(45, 48) + "00" +
      ints(50, 50) + "00" + ints(52, 52) + "00" + ints(54, 56) + "00" + ints(58, 58) + "00" +
      ints(60, 66) + "01 01 02" + ints(1, 7) + "00" + ints(69, 70) + "00 01 00 00 00" +
      ints(76, 77) + "00" + ints(79, 80) + "01 01 0800000000000000 0000" + ints(1, 5) +
      ints(82, 82) + "00" + ints(84, 84) + "00 00" + ints(87, 93) + "00" + ints(95, 96) + "01 01" +
      ints(1, 4) + ints(98, 98));
  // The text on the wire is just the three letters after the length 0300; the prefix is put on by
  // playerName().
  EXPECT_EQ(player->playerName(), "S5.Ann");
  EXPECT_THAT(
      (std::vector{player->Money, player->Gold, player->Level, player->TotalRecharge,
                   player->LifeScore, player->ArenaCombatTime, player->NewbieBookId,
                   player->PlayerState, player->DesignationId, player->ClientFirstState,
                   player->KingsWarScore, player->IntensifyTimes, player->BoundAccountFlag}),
      ElementsAre(4, 5, 13, 17, 21, 30, 38, 46, 58, 69, 82, 93, 98));
  // Traced from 02 00 01 01 09000000: two entries, the first absent, the second present with a
  // list of one role, 9.
  EXPECT_FALSE(player->CombatConfig[0]);
  EXPECT_THAT(player->CombatConfig[1]->EnabledRoles, ElementsAre(9));
  // The item is e9030000 05000000, that is id 1001 and count 5.
  EXPECT_EQ(player->ItemList[0]->Num, 5);
  // Ids take eight bytes, low half first, and print in hex.
  EXPECT_EQ(player->GuildId.idString(), "7");
  // The team starts with its own count, 02, so the numbers 1 and 2 are the ids and 3 to 7 are the
  // fields after them.
  EXPECT_THAT(player->ladderTeamIdList(), ElementsAre(1, 2));
  EXPECT_EQ(player->LadderTeamList[0]->NetxCombatTime, 7);
  EXPECT_TRUE(player->IsBuyGrowthFund);
  // The flower entry is an eight-byte id, an empty string as 0000, and then five integers, of
  // which this is the fourth.
  EXPECT_EQ(player->FlowerPlayers[0]->combatStage, 4);
  EXPECT_EQ(player->InvestInfo[0]->award_gold_max, 3);
}

TEST(WireLayout, Role) {
  TestSheets sheets;
  sheets.add<SheetRoleData>({{.ID = 1, .Name = "Knight"}});
  const auto role = read<Role>(ints(1, 6) + "02" + ints(7, 8) + "02 00 01" + ints(9, 10) + "01 01" +
                               ints(11, 12) + "01" + ints(13, 13) + "01 01 01 01" + ints(14, 15) +
                               "01 01" + ints(16, 19));
  // The name is not sent; it comes from the sheet row with the role's id, 1.
  EXPECT_EQ(role->name(), "Knight");
  EXPECT_THAT((std::vector{role->Level, role->Exp, role->StarLevel, role->StarExp,
                           role->QualityLevel, role->CombatScore, role->FateRoleId}),
              ElementsAre(2, 3, 4, 5, 6, 18, 19));
  // An empty equipment slot is a 00 presence byte and keeps its place, so the worn item stays at
  // index 1.
  EXPECT_FALSE(role->EquipedList[0]);
  EXPECT_EQ(role->EquipedList[1]->Num, 10);
  // No row exists for item 9. The item is still read in full, and just its link to the row is
  // absent.
  EXPECT_FALSE(role->EquipedList[1]->Model);
  EXPECT_EQ(role->LifeList[0]->Exp, 12);
  EXPECT_THAT(role->GemList, ElementsAre(13));
  // Two nested lists, each with one present record, account for the bytes 01 01 01 01 before 14
  // and 15.
  EXPECT_EQ(role->TalentList[0]->Props[0]->PropVal, 15);
  EXPECT_EQ(role->RoleTalentList[0]->iVal2, 17);
}

TEST(WireLayout, CombatRoleDB) {
  const auto unit = read<CombatRoleDB>(ints(1, 4) + "04" + ints(5, 8) + "16" + ints(9, 32));
  EXPECT_THAT(unit->spellLevels, ElementsAre(5, 6, 7, 8));
  // The count 16 is hex for 22, so the properties run from 9 to 30, and 31 and 32 are the two
  // fields after the list.
  EXPECT_EQ(unit->props.back(), 30);
  EXPECT_EQ(unit->HpRate, 31);
  EXPECT_EQ(unit->Mp, 32);
}

TEST(WireLayout, MailInfo) {
  const auto mail = read<MailInfo>(ints(1, 2) + "010053 010042 01 010041 01 01" + ints(3, 7) +
                                   "01 01" + ints(8, 10) + "01");
  // Both strings and the list of arguments are one letter long, so a swap of fields would change
  // this order.
  EXPECT_EQ(mail->Subject + mail->Body + mail->BodyArgs[0], "SBA");
  // The role in a mail is four integers, 3 to 6, and the 7 that follows already belongs to the
  // mail.
  EXPECT_EQ(mail->RoleList[0]->StarLevel, 6);
  EXPECT_EQ(mail->ArriveTime, 7);
  // Arg is the second of the resource's three integers, ahead of the last, unlike in
  // ResourceDB::create(), which takes it third.
  EXPECT_EQ(mail->Resources[0]->Arg, 9);
  EXPECT_TRUE(mail->IsRead);
}

TEST(WireLayout, NestedRecordsHaveNoPresenceByte) {
  const std::string thief = "0600000000000000 010054" + ints(7, 8) + "00 09000000 01 0a000000";
  const std::string occupier =
      "0b00000000000000 010047 0c00000000000000 01004f" + ints(13, 14) + "00" + ints(15, 18);
  // The single thief and the occupier follow directly, without a presence byte, whereas the same
  // thief as a list entry has 01 01 before it: the count and its presence.
  const auto mine = read<MineralResDB>(ints(1, 5) + thief + "01 01" + thief + occupier);
  EXPECT_EQ(mine->StealPlayer->PlayerInfo->RoleId, 8);
  EXPECT_TRUE(mine->SlavePlayer[0]->Symbol);
  // The occupier carries two strings, each after an eight-byte id; the name is the second.
  EXPECT_EQ(mine->OccupationPlayer->PlayerInfo->Name, "O");
  EXPECT_EQ(mine->OccupationPlayer->EndTime, 18);
  EXPECT_FALSE(mine->mode);
}

TEST(WireLayout, AMissingRowLeavesTheDerivedFieldAbsent) {
  TestSheets sheets;
  sheets.add<SheetDailyActivityTypeData>({{.ID = 1, .RoleId = 40}});
  // Three integers are the whole record, so the role is not on the wire but is built from the row
  // with id 1.
  EXPECT_EQ(read<DailyActCombatData>(ints(1, 3))->role->RoleId, 40);
  // Here the id is 2, which has no row. The record still reads and writes back unchanged, with a
  // null role.
  EXPECT_FALSE(read<DailyActCombatData>(ints(2, 4))->role);
}

}  // namespace
}  // namespace pelor::test
