/*
 * Shows combat numbers and words as rows of pooled glyph images. The load started by
 * initCombatText ends in onLoaded, which keeps the textures by glyph name; until then show drops
 * every request. The pop methods only choose glyph names and a style, and show turns the names
 * into images and hands them to a new PopupText. When that pop-up completes, its images go back to
 * the pool under their names, where takeImage finds them for later rows.
 */
#include "ui/scene/text/TextLayer.h"

#include <array>
#include <cstdlib>
#include <string_view>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "ui/scene/text/PopupText.h"
#include "ui/scene/unit/SpellDamageInfo.h"

namespace pelor {
namespace {

// Loaded by these names together with the digits; a word that popDamage or popKillMpRegen shows
// must be listed here, or its image has no texture.
constexpr std::array<std::string_view, 7> words = {"crit", "dodge", "imm", "mimm",
                                                   "pimm", "abs",   "kill"};

/// The glyphs of the decimal digits of |value|, each named `prefix` + digit.
void appendDigits(std::vector<std::string>& names, std::string_view prefix, int value) {
  // Widened first, because the magnitude of the lowest int does not fit an int. With prefix "d",
  // -120 gives d1, d2, d0; zero gives a single 0 glyph.
  const long long magnitude = std::llabs(static_cast<long long>(value));
  for (const char digit : std::to_string(magnitude)) {
    names.push_back(std::string(prefix) + digit);
  }
}

/// The words that replace a number, in the order in which they win.
struct FlagWord {
  int flag;
  const char* word;
};
// A hit flagged both as a miss and as absorbed shows "dodge", since popDamage stops at the first
// match.
constexpr std::array<FlagWord, 5> flagWords = {{{Enums::DamageFlag_Miss, "dodge"},
                                                {Enums::DamageFlag_Immune, "imm"},
                                                {Enums::DamageFlag_PhysicImmune, "pimm"},
                                                {Enums::DamageFlag_MagicImmune, "mimm"},
                                                {Enums::DamageFlag_Absorb, "abs"}}};

}  // namespace

void TextLayer::initCombatText() {
  // The group marks a load under way and the textures a finished one, so a repeated call starts no
  // second load.
  if (group_ || !textures_.empty()) return;
  const auto group = Res::createGroup();
  group_ = group;
  std::vector<std::string> names(words.begin(), words.end());
  for (const char* prefix : {"c", "d", "h"}) {
    for (char digit = '0'; digit <= '9'; ++digit) names.push_back(std::string(prefix) + digit);
  }
  names.emplace_back("hadd");
  for (char digit = '0'; digit <= '9'; ++digit) names.push_back(std::string("m") + digit);
  names.emplace_back("madd");
  names.emplace_back("mdec");
  for (const auto& name : names) group->loadImage(kGlyphFolder + name, name);
  group->start({this, &TextLayer::onLoaded});
}

void TextLayer::onLoaded(const Ref<ResLoadingGroup>& group) {
  for (const auto& item : group->items()) {
    // An image that did not load gets no entry here; takeImage then makes an image without a
    // texture for that name.
    if (const auto image = group->getImage(item.key)) textures_[item.key] = image->texture();
  }
  // isLoaded turns true only here, once the group is gone and at least one texture is kept.
  group_.reset();
}

void TextLayer::popDamage(double x, double y, const SpellDamageInfo& info) {
  for (const auto& [flag, word] : flagWords) {
    if (info.getDamageFlag(flag))
      return show({word}, PopupText::Text_Effect_Effect, x, y, info.combatCamp);
  }
  // Reached only without a flag word, so a plain zero shows nothing, even when it is critical.
  if (info.damage == 0) return;
  std::vector<std::string> names;
  int style = PopupText::Text_Effect_Damage;
  std::string_view prefix = "d";
  // The sign picks the glyph set: 250 shows hadd h2 h5 h0, a critical -250 shows crit c2 c5 c0,
  // and a plain -250 shows d2 d5 d0. A critical heal looks like any other heal.
  if (info.damage > 0) {
    names.emplace_back("hadd");
    prefix = "h";
    style = PopupText::Text_Effect_Heal;
  } else if (info.getDamageFlag(Enums::DamageFlag_Crit)) {
    names.emplace_back("crit");
    prefix = "c";
  }
  appendDigits(names, prefix, info.damage);
  show(names, style, x, y, info.combatCamp);
}

void TextLayer::popHpRegen(double x, double y, int value, int camp) {
  std::vector<std::string> names{"hadd"};
  appendDigits(names, "h", value);
  show(names, PopupText::Text_Effect_Effect, x, y, camp);
}

void TextLayer::popMpRegen(double x, double y, int value, int camp) {
  std::vector<std::string> names;
  // Zero takes neither sign and shows as a bare m0.
  if (value > 0) names.emplace_back("madd");
  if (value < 0) names.emplace_back("mdec");
  appendDigits(names, "m", value);
  show(names, PopupText::Text_Effect_Effect, x, y, camp);
}

void TextLayer::popKillMpRegen(double x, double y, int camp) {
  show({"kill"}, PopupText::Text_Effect_Effect, x, y, camp);
}

void TextLayer::show(const std::vector<std::string>& names, int style, double x, double y,
                     int camp) {
  if (!isLoaded() || isDisposed()) return;
  const auto popup = add<PopupText>();
  // Set before reset starts the style, so the end of the pop-up cannot come without a listener.
  popup->setCompleteCallback({this, &TextLayer::onPopupComplete});
  std::vector<Ref<Image>> images;
  images.reserve(names.size());
  for (const auto& name : names) images.push_back(takeImage(name));
  popup->reset(images, style, x, y - 70, camp);
}

Ref<Image> TextLayer::takeImage(const std::string& name) {
  auto& free = pool_[name];
  if (free.empty()) {
    const auto texture = textures_.find(name);
    auto image = make<Image>(texture == textures_.end() ? nullptr : texture->second);
    // The name is the pool key under which onPopupComplete files the image again.
    image->setName(name);
    return image;
  }
  auto image = std::move(free.back());
  free.pop_back();
  return image;
}

void TextLayer::onPopupComplete(const Ref<PopupText>& popup) {
  removeChild(popup);
  for (const auto& child : popup->children()) {
    if (auto image = refCast<Image>(child)) pool_[image->name()].push_back(std::move(image));
  }
  // Emptied only after the loop, so the child list does not change while it is walked; the pool's
  // references keep the images.
  popup->removeChildren();
}

void TextLayer::onDispose() {
  if (group_) group_->cancel();
  group_.reset();
  textures_.clear();
  pool_.clear();
  Sprite::onDispose();
}

}  // namespace pelor
