/*
 * Offers the property kinds a talent does not have yet and swaps one in for gold. The constructor
 * fixes the price, onCreate() draws the frame and starts loading the pack, and build() lays out
 * the candidates. A tap runs choose(), which asks for confirmation, and then send(), whose reply
 * writes the new kind and value into the hero's property, refreshes the hero, runs the opener's
 * callback and removes the pane. The request is held outside the pane in talentRequests(), so its
 * busy state and its reply do not depend on the pane staying open.
 */
#include "ui/talent/TalentChangePane.h"

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetTalentOpenData.h"
#include "game/data/sheets/SheetTalentProsData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/talent/TalentRequests.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::talent {
namespace {

constexpr Rgb gold = 0xFFDE00;
// choose() compares orange and purple with the result of getTalentProColor(), so both must equal
// the colours returned there, or the warning that names a lower colour would not appear.
constexpr Rgb orange = 0xFF3C00;
constexpr Rgb purple = 0xFF00FF;
constexpr Rgb blue = 0x00F6FF;
constexpr int perRow = 4;
constexpr int changedState = 1;

}  // namespace

void ProSprite::onCreate() {
  SpriteButton::onCreate();
  arg = proId_;
  setSize(Width, Height);
  // Its picture and name take no touch, so the whole cell is the button.
  setSolid(true);
  addChild({.x = (Width - 40) / 2, .y = 2, .width = 40, .height = 40, .touchable = false},
           Res::getPackImage(TalentPack, propImageName(proId_)));
  const auto name = Res::getMovieClip(TalentPack, propTextName(proId_));
  name->setTouchable(false);
  addChild(name);
  // Centred by its own width: a name 60 wide starts at x = 10 in the 80 wide cell.
  name->setPosition((Width - name->width()) / 2, 48);
}

TalentChangePane::TalentChangePane(Ref<Role> role, int talentIndex, int proIndex,
                                   Callback<void()> call)
    : SpritePane(Width, Height),
      role_(std::move(role)),
      talentIndex_(talentIndex),
      proIndex_(proIndex),
      callBackFun_(std::move(call)) {
  // Read once, so the label, the question and the gold check all use the same figure. Without a
  // price row it is 0.
  const auto prices = slotPrices(talentIndex_);
  cost_ = prices ? prices->ChangeGold : 0;
}

TalentChangePane::~TalentChangePane() = default;

void TalentChangePane::onCreate() {
  SpritePane::onCreate();
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "talent_bg"));
  add<GameLabel>(
      {.y = 16, .width = Width, .touchable = false}, Lang::ChangeTalent(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 20, .align = TextAlign::Center});
  const auto close = add<GameImageButton>({.x = Width - 50, .y = 6});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this,
            [this] { Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true); });
  add<GameLabel>({.x = 40, .y = 56}, Lang::Talent_CurrentHave(), LabelStyle{.size = 16});
  add<ResIconLabel>({.x = 130, .y = 52}, ResourceAmount{.type = Enums::eResourceType_Gold})
      ->addEventHandler();
  add<GameLabel>({.x = 320, .y = 56}, Lang::ChangeTalentCost(),
                 LabelStyle{.color = orange, .size = 16});
  add<ResIconLabel>({.x = 470, .y = 52},
                    ResourceAmount{.type = Enums::eResourceType_Gold, .count = cost_});

  const auto group = Res::createGroup();
  group->loadAnimPack(TalentPack, "talent");
  group->start({this, [this](const Ref<ResLoadingGroup>& loaded) {
                  build(loaded->getAnimationPack("talent"));
                }});
  // The pack's absence ends the wait, too.
  juggler().delayCall({this, [this] { build(nullptr); }}, PackPatience);
}

void TalentChangePane::build(const Ref<AnimationPack>& amk) {
  // The load callback and the delay both end here. The exchange lets the first one through and
  // drops the second, so the candidates are not laid out twice; a pack that comes after the delay
  // no longer adds its background.
  if (std::exchange(isBuilt_, true)) return;
  // The pack gives just the backdrop here, so the candidates are laid out without it too.
  if (amk) {
    if (const auto back = amk->tryCreateImage("bg"))
      addChild({.x = 30, .y = 86, .width = Width - 60, .height = Height - 110, .touchable = false},
               back);
  }
  // An index out of range or an empty slot leaves this list empty, and then every kind in the
  // sheet is offered.
  std::vector<int> own;
  if (talentIndex_ >= 0 && talentIndex_ < std::ssize(role_->TalentList) &&
      role_->TalentList[talentIndex_]) {
    for (const auto& prop : role_->TalentList[talentIndex_]->Props) {
      if (prop) own.push_back(prop->PropId);
    }
  }
  // Counts the cells laid, not the rows read, so a skipped kind leaves no hole. Place 6 is column
  // 2 of row 1: x = 60 + 2 * 124 = 308, y = 96 + 88 = 184.
  int place = 0;
  for (const auto row : SheetTalentProsData::getDatas()) {
    if (std::ranges::find(own, row->ProId) != own.end()) continue;
    const auto sprite = add<ProSprite>(
        {.x = 60 + (place % perRow) * 124.0, .y = 96 + (place / perRow) * 88.0}, row->ProId);
    sprite->on(Event::Triggered, this, [this, id = row->ProId] { choose(id); });
    sprites_.push_back(sprite);
    ++place;
  }
}

std::vector<int> TalentChangePane::candidates() const {
  std::vector<int> ids;
  for (const auto& sprite : sprites_) ids.push_back(sprite->proId());
  return ids;
}

void TalentChangePane::choose(int proId) {
  // A change already asked for would be paid again.
  if (talentRequests().changing.isBusy()) return;
  const auto current = talentProp(role_, talentIndex_, proIndex_);
  if (!current) return;
  // The colour belongs to the value held now, before the change.
  const Rgb colour = Common::getTalentProColor(current->PropId, current->PropVal);
  const std::string from = Common::setColorToString(propShortName(current->PropId), gold);
  const std::string to = Common::setColorToString(propShortName(proId), gold);
  std::string text;
  // An orange property is warned about with purple and a purple one with blue, the next colour
  // down; other colours get the text without a colour name.
  if (colour == orange || colour == purple) {
    const std::string lower = colour == orange ? Common::setColorToString(Lang::Purple(), purple)
                                               : Common::setColorToString(Lang::Blue(), blue);
    text = Common::Substitute(Lang::ChangeTalentWarning1(), from, to, lower, cost_);
  } else {
    text = Common::Substitute(Lang::ChangeTalentWarning2(), from, to, cost_);
  }
  Global::windowMgr()->confirmMsg(text, StrongCallback<void(bool)>(this, [this, proId](bool ok) {
                                    // The pane may have closed while the question was open.
                                    // onDispose() clears role_, which send() needs, so a late yes
                                    // is dropped.
                                    if (ok && !isDisposed()) send(proId);
                                  }));
}

void TalentChangePane::send(int proId) {
  // Checked again because the question took time: another change may have gone out, or gold been
  // spent, since choose() ran.
  if (talentRequests().changing.isBusy() || !Common::isEnoughGlod(cost_)) return;
  const auto prop = talentProp(role_, talentIndex_, proIndex_);
  if (!prop) return;
  // The hero, its property and the callback are those of the send, whatever the pane does
  // meanwhile.
  const auto hero = role_;
  // onDispose() empties the members, so the reply works on these copies and still updates the
  // right hero after a close.
  const auto played = callBackFun_;
  talentRequests()
      .changing.hold(Global::rpc()->ChangeTalentProp(hero->RoleId, talentIndex_, proIndex_, proId))
      .callback(this, [this, hero, prop, played, proId](int result, int value) {
        // On a refusal the property stays as it was and the pane stays open for another choice.
        if (result != 0) return;
        // The property is written in full before the hero is refreshed and the callback runs, so
        // both find the new kind with its new value.
        prop->PropId = proId;
        prop->PropVal = value;
        prop->state = changedState;
        Global::roleMgr()->updatePropByRole(hero);
        if (played) played();
        // The player may have closed the pane before the reply came; then there is nothing left to
        // remove.
        if (!isDisposed()) Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
      });
}

void TalentChangePane::onDispose() {
  // Drops what the pane holds of its opener and hero. A request still out keeps its own copies,
  // and candidates() is empty from here on.
  callBackFun_ = {};
  sprites_.clear();
  role_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::talent
