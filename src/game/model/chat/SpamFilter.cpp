/*
 * Scores a chat line by counting characters of several kinds and calls it spam above 200 points.
 * Link tokens are cut out first, so the digits of an item or player id add nothing. Contact signs
 * lower the number of digits that counts as suspect, and words of trade raise the weight of words
 * of money.
 */
#include "game/model/chat/SpamFilter.h"

#include <algorithm>
#include <string>

#include "engine/base/Utf8.h"
#include "game/model/chat/ChatTokens.h"

namespace pelor::SpamFilter {
namespace {

using Characters = std::u32string_view;

constexpr Characters RE_DIGIT =
    U"0123456789"
    U"一二三四五六七八九十百千萬万亿两零壹贰叄叁肆伍陸陆柒捌玖拾佰仟"
    U"¹²³"
    U"０１２３４５６７８９"
    U"①②③④⑤⑥⑦⑧⑨⑩"
    U"⑴⑵⑶⑷⑸⑹⑺⑻⑼⑽⑾⑿⒀⒁⒂⒃⒄⒅⒆⒇"
    U"⒈⒉⒊⒋⒌⒍⒎⒏⒐⒑⒒⒓⒔⒕⒖⒗⒘⒙⒚⒛"
    U"㈠㈡㈢㈣㈤㈥㈦㈧㈨㈩";
// Two ways to name a contact, each of which makes a shorter number suspect.
constexpr Characters RE_QQ = U"qQＱｑ扣秋";
constexpr Characters RE_YY = U"yY歪";
// Words of money, words of trade, and a rare sign that stands in for a currency.
constexpr Characters RE_EXTRA = U"符石元宝寶现金币钱装备服务VIPvip";
constexpr Characters RE_EXTRA2 = U"淘宝赚挣钱到账先货充值快捷安全抢购送=";
constexpr Characters RE_EXTRA3 = U"亓";

constexpr int suspectDigits = 10;
constexpr int suspectDigitsWithQ = 9;
constexpr int suspectDigitsWithY = 5;

constexpr int contactScore = 10;
constexpr int moneyScore = 5;
constexpr int tradeScore = 50;
constexpr int rareSignScore = 150;
constexpr int numberScore = 190;
constexpr int highestHarmlessScore = 200;

std::u32string withoutTokens(std::string_view text) {
  std::u32string characters;
  for (const ChatPiece& piece : splitAtTokens(text)) {
    if (!piece.isToken) characters += utf8::decode(piece.text);
  }
  return characters;
}

}  // namespace

bool is_spam(std::string_view text) {
  const std::u32string characters = withoutTokens(text);
  const auto count = [&](Characters kind) {
    return std::ranges::count_if(characters, [=](char32_t c) { return kind.find(c) != kind.npos; });
  };

  // Enough digits alone give 190 and pass. A "q" with nine digits gives exactly 200 and passes
  // too; one money character more makes it 205, which is spam.
  std::int64_t score = 0;
  int digitLimit = suspectDigits;
  if (count(RE_QQ) > 0) {
    score += contactScore;
    digitLimit = suspectDigitsWithQ;
  }
  // Comes after the Q test so that the lower limit of 5 wins when both signs occur.
  if (count(RE_YY) > 0) {
    score += contactScore;
    digitLimit = suspectDigitsWithY;
  }

  // Trade is counted before money because it multiplies the money weight. "淘宝" has two trade
  // characters, which give 100 and a weight of 10; its second character also counts as money, so
  // the total is 110.
  std::int64_t moneyWeight = moneyScore;
  if (const auto tradeWords = count(RE_EXTRA2); tradeWords >= 2) {
    score += tradeScore * tradeWords;
    moneyWeight *= tradeWords;
  }
  score += moneyWeight * count(RE_EXTRA);

  if (count(RE_EXTRA3) > 0) score += rareSignScore;
  if (count(RE_DIGIT) >= digitLimit) score += numberScore;
  return score > highestHarmlessScore;
}

}  // namespace pelor::SpamFilter
