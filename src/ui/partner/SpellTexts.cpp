/*
 * Turns the text templates of the spell sheet into readable text by replacing placeholders such as
 * {A} or {K1}. placeholders builds the list for one spell from its own fields and, where buffOf
 * finds a buff, from that buff's fields. Each entry can give a value for a level or the growth per
 * level: spellEffectText uses the first, levelPromptText the second. Both then pass the result
 * through Lang::replaceString.
 */
#include "ui/partner/SpellTexts.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/data/sheets/SheetTotemData.h"

namespace pelor::ui::partner {
namespace {

/// A placeholder: what it reads for a level, and what one level adds to it, where the prompt says.
struct Placeholder {
  const char* name;
  // Here n is the number of levels above the first, so n = 0 gives the base value.
  std::function<double(double n)> value;
  /// Empty for a placeholder that the prompt leaves as written.
  std::function<std::string()> growth;
};

/// The buff whose values {K} to {N} are, if the spell has one.
Row<SheetBuffData> buffOf(const SheetSpellData& spell) {
  // The first condition that matches decides, even if its id then leads to no buff; an id of 0
  // means none.
  int id = 0;
  if (spell.selfEffectId == 1) {
    id = spell.selfEffectArg1;
  } else if (spell.targetEffectId1 == 1) {
    id = spell.targetEffectArg1_1;
  } else if (spell.effectType == 7 || spell.effectType == 14) {
    id = spell.effectArg1;
  } else if (spell.effectType == 11) {
    // Here the spell points to a totem, and the buff id is read from the totem's row.
    const auto totem = SheetTotemData::findByPK(spell.effectArg1);
    id = totem ? totem->effectArg1 : 0;
  }
  return id > 0 ? SheetBuffData::findByPK(id) : Row<SheetBuffData>();
}

// A count of 0 in the sheet is taken as 1, so that it does not wipe out the product it multiplies.
double atLeastOne(int times) {
  return times > 1 ? times : 1;
}

// The sign is dropped, so a growth of -5 reads as 5.
std::string whole(double value) {
  return formatNumber(std::abs(roundHalfUp(value)));
}

/// A hundredth as a rate: one decimal at most.
std::string rate(double value) {
  // 125 becomes 12.5, rounds to 13 and reads as 1.3.
  return formatNumber(std::abs(roundHalfUp(value / 10) / 10));
}

std::string twoDecimals(double value) {
  return formatNumber(std::abs(roundHalfUp(value * 100) / 100));
}

// The {D} entry keeps a reference to the spell row, so the list must not outlive it; both callers
// use the list up before they return. For example, basicDmg 100, dmgGrow 10, effectTimes 3 and
// ShootTimes 0 give {D} at n = 2 as (100 + 20) * 3 * 1 = 360, with a growth of 30.
std::vector<Placeholder> placeholders(const SheetSpellData& s) {
  const double t = atLeastOne(s.effectTimes);
  const double shots = atLeastOne(s.ShootTimes);
  const auto plain = [](int base, int grow) {
    return [base, grow](double n) { return base + grow * n; };
  };
  // Sheet values in hundredths: base 150 and growth 25 give 1.5 + 0.5 = 2 at n = 2. Dividing by
  // 100.0 keeps the fraction.
  const auto hundredths = [](int base, int grow) {
    return [base, grow](double n) { return base / 100.0 + grow / 100.0 * n; };
  };
  const auto growth = [](double grow) { return [grow] { return whole(grow); }; };
  const auto growthRate = [](int grow) { return [grow] { return rate(grow); }; };
  // The names include their braces, so {E} cannot match inside {E1}, and the order of the entries
  // does not matter for that.
  std::vector<Placeholder> all{
      {"{A}", plain(s.effectArg1, s.effectArgGrow1), growth(s.effectArgGrow1)},
      {"{B}", plain(s.effectArg2, s.effectArgGrow2), growth(s.effectArgGrow2)},
      {"{C}", plain(s.basicHit, s.hitGrow), growth(s.hitGrow)},
      {"{D}", [=, &s](double n) { return (s.basicDmg + s.dmgGrow * n) * t * shots; },
       growth(s.dmgGrow * t * shots)},
      {"{E1}", hundredths(s.targetEffectArg1_1, s.targetEffectArgGrow1_1),
       growthRate(s.targetEffectArgGrow1_1)},
      {"{E}", plain(s.targetEffectArg1_1, s.targetEffectArgGrow1_1),
       growth(s.targetEffectArgGrow1_1)},
      {"{F}", plain(s.targetEffectArg1_2, s.targetEffectArgGrow1_2),
       growth(s.targetEffectArgGrow1_2)},
      {"{G}", plain(s.targetEffectArg2_1, s.targetEffectArgGrow2_1),
       growth(s.targetEffectArgGrow2_1)},
      {"{H}", plain(s.targetEffectArg2_2, s.targetEffectArgGrow2_2),
       growth(s.targetEffectArgGrow2_2)},
      {"{I1}", hundredths(s.selfEffectArg1, s.selfEffectArgGrow1),
       growthRate(s.selfEffectArgGrow1)},
      {"{I}", plain(s.selfEffectArg1, s.selfEffectArgGrow1), growth(s.selfEffectArgGrow1)},
      {"{J}", plain(s.selfEffectArg2, s.selfEffectArgGrow2), growth(s.selfEffectArgGrow2)},
  };
  // Without a buff, the placeholders {K} to {N} get no entry and stay in the text as written.
  if (const auto b = buffOf(s)) {
    // Only {K} is multiplied by the buff's durationTimes. With k 20, kg 5 and 4 times, n = 2 gives
    // 30 * 4 = 120, while {K2} reads 30.
    const double d = atLeastOne(b->durationTimes);
    const int k = b->eftArg1_1, kg = b->eftArgGrow1_1;
    std::vector<Placeholder> buff{
        {"{K1}", hundredths(k, kg), growthRate(kg)},
        {"{K2}", plain(k, kg), growth(kg)},
        {"{K}", [=](double n) { return (k + kg * n) * d; }, growth(kg * d)},
        {"{L1}", hundredths(b->eftArg1_2, b->eftArgGrow1_2), growthRate(b->eftArgGrow1_2)},
        {"{L}", plain(b->eftArg1_2, b->eftArgGrow1_2), growth(b->eftArgGrow1_2)},
        {"{M1}", hundredths(b->eftArg2_1, b->eftArgGrow2_1), growthRate(b->eftArgGrow2_1)},
        {"{M2}", plain(b->eftArg2_1, b->eftArgGrow2_1), growth(b->eftArgGrow2_1)},
        {"{M}", plain(b->eftArg2_1, b->eftArgGrow2_1), growth(b->eftArgGrow2_1)},
        {"{N}", plain(b->eftArg2_2, b->eftArgGrow2_2), growth(b->eftArgGrow2_2)},
    };
    all.insert(all.end(), buff.begin(), buff.end());
  }
  return all;
}

void replaceFirst(std::string& text, std::string_view name, const std::string& value) {
  if (const auto at = text.find(name); at != std::string::npos)
    text.replace(at, name.size(), value);
}

}  // namespace

std::string spellEffectText(const SheetSpellData& spell, int n) {
  std::string text = spell.levelEffectDesc;
  // An empty template needs no placeholder list and no buff lookup.
  if (text.empty()) return text;
  for (const auto& placeholder : placeholders(spell))
    replaceFirst(text, placeholder.name, twoDecimals(placeholder.value(n)));
  // The level itself, one above n: n = 4 reads 5. The prompt text does not fill this placeholder.
  replaceFirst(text, "{O}", formatNumber(n + 1));
  return Lang::replaceString(text);
}

std::string levelPromptText(const SheetSpellData& spell) {
  std::string text = spell.levelpromptDesc;
  if (text.empty()) return text;
  for (const auto& placeholder : placeholders(spell))
    replaceFirst(text, placeholder.name, placeholder.growth());
  return Lang::replaceString(text);
}

}  // namespace pelor::ui::partner
