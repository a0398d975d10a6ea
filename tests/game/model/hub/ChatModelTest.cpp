/*
 * Checks what becomes of text sent to the client: which chat lists a line joins, when it is
 * dropped as spam, how it is rendered to markup, and which prompts show as toasts or marquees
 * instead. The tests push messages as the server would, then read the line from the last
 * CHAT_ADD_MSG event or the output recorded by the host. Text written by players and text from the
 * server follow different escaping rules, and several tests set one against the other. Delayed
 * prompts need the test clock to be advanced.
 */
#include "game/data/common/ForbiddenWords.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/chat/ChatBase.h"
#include "game/model/chat/DownMenuData.h"
#include "game/model/chat/SpamFilter.h"
#include "game/records/PlayerNameDB.h"
#include "game/records/PromptDB.h"
#include "tests/game/model/hub/HubTest.h"

namespace pelor::test {
namespace {

// The S2 in the displayed name is worked out from this id, not sent with the name. Links write the
// id in hexadecimal without leading zeros.
constexpr EntityId bob{0x0080'0000'0000'0009};
const std::string bobLink =
    R"(<font color="#f6ff"><u><a href="player|S2.Bob|80000000000009">S2.Bob</a></u></font>)";

class ChatModelTest : public HubTest {
 protected:
  std::vector<std::size_t> listSizes() const {
    std::vector<std::size_t> sizes;
    for (const int list : {0, 1, 2}) sizes.push_back(data()->getChatMsgByChannel(list).size());
    return sizes;
  }
  ChatLineAdded lastAdded() const { return events.lastData().as<ChatLineAdded>(); }
  std::string lastHtml() const { return lastAdded().line->html(); }

  // The base class is built before this member, so data() can already be used here.
  EventLog events{data(), {GameEvent::CHAT_ADD_MSG}};
};

TEST(SpamFilter, ScoresCharactersAndIgnoresTokens) {
  // A text is spam above 200, so exactly 200 passes. Five or more digits add a flat 190, however
  // many there are, and four add nothing; q and y add 10 each. Digits in other scripts and forms
  // count, and spaces between them do not matter. A closed token is left out of the count, but an
  // unclosed brace hides nothing. In the last case the literal is split because \xE4 would
  // otherwise take the digits after it into the escape.
  const std::pair<const char*, bool> cases[] = {
      {"", false},
      {"0123456789", false},        // 190
      {"q123456789", false},        // 200
      {"qy12345", true},            // 210
      {"qy1234", false},            // 20
      {"0123456789VIP", true},      // 205
      {"扣歪 一 ２ ③ ⒋ ㈤", true},  // 210
      {"扣歪一二", false},          // six bytes, but two digits
      {"qy{item|12345}", false},
      {"qy{12345", true},
      {"qy{}12345}", true},
      {"淘宝充值", true},  // 200, and 20 for the one that is a money word too
      {"淘赚充值", false},
      {"亓淘赚", true},
      {"qy\xFF\xE4"
       "12345",
       true},
  };
  for (const auto& [text, isSpam] : cases) EXPECT_EQ(SpamFilter::is_spam(text), isSpam) << text;
}

// The same channel number means different lists for chat and for notices. Even a line that joins
// no list raises the event, which is how its empty set of lists can be read. List 0 ends with
// three chat lines and two notices.
TEST_F(ChatModelTest, ChatAndNoticesGoIntoDifferentLists) {
  const std::vector<std::vector<int>> chatLists = {{}, {0}, {0, 1}, {0, 2}, {}};
  const std::vector<std::vector<int>> noticeLists = {{0, 1, 2}, {0}, {1}, {2}, {}};
  for (int channel = 0; channel <= 4; ++channel) {
    push().AddChatText(channel, bob, "Bob", 0, "hi");
    EXPECT_EQ(lastAdded().lists, chatLists[channel]);
    push().GameNoticeText(0, channel, "news");
    EXPECT_EQ(lastAdded().lists, noticeLists[channel]);
  }
  EXPECT_THAT(listSizes(), ElementsAre(5, 3, 3));
  EXPECT_THAT(host->takeShown(), IsEmpty());
}

TEST_F(ChatModelTest, EachListKeepsItsNewestThirtyLines) {
  // Channel 2 puts the same line into lists 0 and 1. The thirty lines on channel 1 then reach list
  // 0 only, so the line is pushed out there and stays in list 1: each list is trimmed by its own
  // length.
  push().AddChatText(2, bob, "Bob", 0, "first");
  const auto first = lastAdded().line;
  for (int i = 0; i < 30; ++i) push().AddChatText(1, bob, "Bob", 0, "more");

  EXPECT_THAT(listSizes(), ElementsAre(30, 1, 0));
  EXPECT_NE(data()->getChatMsgByChannel(0).front(), first);
  EXPECT_EQ(data()->getChatMsgByChannel(1).front(), first);
}

TEST_F(ChatModelTest, OnlyOtherPlayersWorldLinesAreDroppedAsSpam) {
  // A dropped line raises no event either, so nothing that listens learns of it.
  push().AddChatText(1, bob, "Bob", 0, "qy12345");
  EXPECT_THAT(events.take(), IsEmpty());
  push().AddChatText(1, playerId, "Ann", 0, "qy12345");
  push().AddChatText(2, bob, "Bob", 0, "qy12345");
  EXPECT_THAT(listSizes(), ElementsAre(2, 1, 0));
}

TEST_F(ChatModelTest, LinesRenderWithLinksToOtherPlayersAndItems) {
  sheets.add<SheetItemData>({{.ID = 5, .Name = "Sword", .Quality = 2}});
  Common::parseFile("darn");

  // The forbidden word is masked whatever its case. The unknown token, the item without a row and
  // the item without an id vanish and leave the two spaces, while the incomplete player token and
  // the lone brace stay as text. The player's own name is not a link.
  push().AddChatText(1, playerId, "Ann", 0, "Darn {x|1} {item|6}{item}{player|x}{");
  EXPECT_EQ(
      lastHtml(),
      R"(<font color="#f6ff">[World] </font><font color="#f6ff">S1.Ann</font>: ***  {player|x}{)");

  push().AddPrivateChatText(0, 0, playerId, "Ann", bob, "Bob", "hi");
  EXPECT_EQ(lastHtml(), R"(<font color="#ff00ff">[Self_Talk] </font>YoursTo)" + bobLink + ": hi");

  // A notice keeps its markup, its words are not masked, and its player token does become a link.
  push().GameNoticeText(0, 1, "<b>darn</b>{player|Bob|80000000000009}{item|5|1}");
  EXPECT_EQ(lastHtml(),
            R"(<font color="#ffde00">[Notice] </font><b>darn</b>)"
            R"(<font color="#f6ff"><u><a href="player|Bob|80000000000009">[S2.Bob]</a></u></font>)"
            R"(<font color="#ff00"><u><a href="item|5|1">[Sword]</a></u></font>)");
}

TEST_F(ChatModelTest, NothingThatAPlayerWritesTakesEffectAsMarkup) {
  // A typed < is turned into an entity, and an entity that was typed already is not escaped a
  // second time.
  push().AddChatText(4, bob, "Bob", 0, "<b>&#60;");
  EXPECT_EQ(lastHtml(), bobLink + ": &#60;b>&#60;");

  push().AddChatText(4, bob, "<i>|5}", 0, "hi");
  EXPECT_THAT(lastHtml(), testing::HasSubstr(R"(|80000000000009">S2.&#60;i>|5}</a>)"));
  // The name goes into an attribute, so a quotation mark left as it is would end href and start a
  // new attribute.
  push().GameNoticeText(0, 1, R"({player|" x="|1})");
  EXPECT_THAT(lastHtml(), testing::HasSubstr(R"(href="player|&#34; x=&#34;|1")"));

  // A typed player token would be a link to whomever it names.
  sheets.add<SheetItemData>({{.ID = 5, .Name = "Sword", .Quality = 2}});
  push().AddChatText(1, bob, "Bob", 0, R"(me: {player|S9.Ann|1} {player|" x="|1} {item|5|x})");
  EXPECT_THAT(
      lastHtml(),
      testing::EndsWith(R"(: me: {player|S9.Ann|1} {player|&#34; x=&#34;|1} )"
                        R"(<font color="#ff00"><u><a href="item|5|x">[Sword]</a></u></font>)"));
  // The other direction of a private line, from Bob to the player, leaves a typed token as text
  // too.
  push().AddPrivateChatText(0, 0, bob, "Bob", playerId, "Ann", "{player|Cy|2}");
  EXPECT_THAT(lastHtml(), testing::EndsWith("Yours: {player|Cy|2}"));
}

TEST_F(ChatModelTest, PrivateLinesCountAsUnreadUnlessTheirTabIsShown) {
  EventLog counts(data(), {GameEvent::UPDATACHATMSGCOUNT});
  push().AddPrivateChatText(0, 0, bob, "Bob", playerId, "Ann", "one");
  // While this flag is false an arriving line is not counted, so the second line leaves the count
  // at 1. Arrivals raise no count event; setting the count does.
  data()->addReadNewPrivateChat = false;
  push().AddPrivateChatText(0, 0, bob, "Bob", playerId, "Ann", "two");
  EXPECT_EQ(data()->needReadNerPrivateChat(), 1);
  EXPECT_THAT(counts.take(), IsEmpty());

  data()->setNeedReadNerPrivateChat(0);
  EXPECT_THAT(counts.take(), ElementsAre("updataChatMsgCount"));
}

TEST_F(ChatModelTest, TheRecentPartnerUnusedForLongestIsReplacedInPlace) {
  EventLog menu(data(), {GameEvent::CHAT_MENU_CHANGE});
  // Three partners are kept, and the clock moves between uses so that their times differ. Using 1
  // again makes 2 the oldest, so 4 takes the second place and the others do not move.
  for (const int id : {1, 2, 3, 1, 4}) {
    data()->updateLastPrivatePlayerInfo(std::to_string(id), EntityId(id));
    data()->addPlayer(data()->lastPrivataPlayerInfo());
    advance(1);
  }
  Lines names;
  for (const auto& partner : data()->latelyChatPlayerList()) names.push_back(partner->Name);
  EXPECT_THAT(names, ElementsAre("1", "4", "3"));

  const auto entry = menu.lastData().as<Ref<DownMenuData>>();
  EXPECT_EQ(entry->chatName(), "Self_Talk");
  EXPECT_EQ(entry->playerId, EntityId(4));

  data()->setPlayer(newPlayer());
  EXPECT_THAT(data()->latelyChatPlayerList(), IsEmpty());
}

TEST_F(ChatModelTest, PromptsBecomeMarqueesAndToasts) {
  sheets.add<SheetErrorCodeData>({{.ID = 3, .Text = "{0} won"}});
  sheets.add<SheetItemData>({{.ID = 5, .Name = "Sword"}});
  // The null entry is skipped, and both gains end up in a single toast.
  push().PushItemPrompt({makeIntInt(5, 2), nullptr, makeIntInt(5, 1)});
  push().GameNotice(3, {"Bob"});
  push().GamePrompt(3, {"Ann"});
  // The text holds one version for each language, separated by the word world between bars; the
  // third is shown here.
  push().GameWorldNoticeText("fr|world|de|world|en|world|ru");
  push().GameNoticeText(1, 1, "news");
  push().AddNoticeChatText(2, 3, {"Eve"});
  EXPECT_EQ(lastAdded().line->desc(), "Eve won");
  // The words of the items gained wait 1.5 s, so that what brought them plays first.
  advance(1.4);
  EXPECT_THAT(host->takeShown(), ElementsAre("marquee Bob won", "toast 00ff00 Ann won",
                                             "upper marquee en", "marquee news"));
  advance(0.1);
  EXPECT_THAT(host->takeShown(), ElementsAre("toast ffffff Gain2 Sword ×2 Sword ×1"));
}

// The markup in the row's own text is kept, while the values put into it are escaped. Braces and
// bars become entities as well, so that a name can't form a token. A reference to a sheet cell is
// still looked up, which gives Sword.
TEST_F(ChatModelTest, NamesInThePromptsOfTheServerShowAsTheyAreWritten) {
  sheets.add<SheetErrorCodeData>({{.ID = 3, .Text = "<b>{0}</b> met {1}"}});
  sheets.add<SheetItemData>({{.ID = 5, .Name = "Sword"}});
  const std::string forged = R"(<font size="127" color="#ff0000">GM</font>{player|Admin|1})";
  const std::string shown =
      "&#60;font size=&#34;127&#34; color=&#34;#ff0000&#34;>GM&#60;/font>"
      "&#123;player&#124;Admin&#124;1&#125;";
  push().AddNoticeChatText(1, 3, {forged, "{SheetItemData|5|Name}"});
  EXPECT_EQ(lastHtml(), R"(<font color="#ffde00">[Notice] </font><b>)" + shown + "</b> met Sword");

  // Two ways in which a name could be taken for syntax: the separator of languages, and a
  // placeholder that would be filled with the next argument.
  push().GameNotice(3, {"x|world|y", "{1}"});
  push().GamePrompt(3, {"{1}", "Bob"});
  EXPECT_THAT(host->takeShown(), ElementsAre("marquee <b>x&#124;world&#124;y</b> met &#123;1&#125;",
                                             "toast 00ff00 <b>&#123;1&#125;</b> met Bob"));
}

TEST_F(ChatModelTest, APromptOrItemWithoutARowIsDropped) {
  ExpectedFaults faults("Sheet");
  push().GameNotice(3, {});
  push().GamePrompt(3, {});
  push().AddNoticeChatText(1, 3, {});
  push().PushItemPrompt({makeIntInt(5, 2)});
  // Goes past the 1.5 s wait of item prompts, so a toast that was only late would still be caught.
  advance(2);
  EXPECT_THAT(host->takeShown(), IsEmpty());
  EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(ChatModelTest, AddingAPromptTrimsTheListToTen) {
  RecordList<PromptDB> prompts;
  for (int id = 1; id <= 12; ++id) {
    prompts.push_back(record<PromptDB>([=](auto& prompt) { prompt.StrId = id; }));
  }
  // The first list is taken whole, even with 12 entries. Adding makes it 13, and the three oldest
  // go; the record added again stands at the end.
  push().InitShowPrompts(prompts);
  EXPECT_EQ(data()->prompLists().size(), 12u);
  push().AddShowPrompt(prompts[0]);
  EXPECT_THAT(each(data()->prompLists(), &PromptDB::StrId),
              ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12, 1));
}

}  // namespace
}  // namespace pelor::test
