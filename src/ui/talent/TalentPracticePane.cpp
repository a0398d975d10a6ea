/*
 * Shows one opened talent in two stages: the background and close button at once, then the
 * recommended properties and three rings once the art pack arrives or a timer runs out. The hero
 * and the pack are handed on to each ring and to the strengthening pane, so they all work on the
 * same objects. A ring's button swaps this pane for the strengthening pane, while closing also
 * recomputes the hero and tells listeners. Disposal drops the rings, the hero and the pack.
 */
#include "ui/talent/TalentPracticePane.h"

#include <charconv>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "ui/talent/PropCell.h"
#include "ui/talent/StrengtheningTalentPane.h"
#include "ui/talent/TalentPracticeProgress.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::talent {
namespace {

constexpr Rgb nameColor = 0x00FF00;

}  // namespace

// Walks the text piece by piece; where no further "|" is found, the piece ends at the end of the
// text. For "3|7" the pieces end at 1 and 3, start then becomes 4, past the size of 3, and the
// loop stops with 3 and 7.
std::vector<int> suggestedProps(const std::string& text) {
  std::vector<int> ids;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('|', start), text.size());
    int id = 0;
    const auto* first = text.data() + start;
    const auto* last = text.data() + end;
    const auto [rest, error] = std::from_chars(first, last, id);
    // A piece counts only if the number uses all of it: "12a" stops at the "a" and is dropped
    // whole, as are an empty piece, a number too large for int, zero and negatives.
    if (error == std::errc() && rest == last && id > 0) ids.push_back(id);
    start = end + 1;
  }
  return ids;
}

TalentPracticePane::TalentPracticePane(Ref<Role> role, int talentIndex)
    : SpritePane(Width, Height), role_(std::move(role)), talentIndex_(talentIndex) {}

TalentPracticePane::~TalentPracticePane() = default;

void TalentPracticePane::onCreate() {
  SpritePane::onCreate();
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "talent_bg"));
  const auto closeButton = add<GameImageButton>({.x = Width - 50, .y = 6});
  closeButton->packImage("ui/ui", "close");
  closeButton->on(Event::Triggered, this, &TalentPracticePane::close);
  const auto group = Res::createGroup();
  group->loadAnimPack(TalentPack, "talent");
  group->start({this, [this](const Ref<ResLoadingGroup>& loaded) {
                  build(loaded->getAnimationPack("talent"));
                }});
  // The timer is not cancelled when the pack arrives, so build may be called twice and has to
  // ignore the second call.
  juggler().delayCall({this, [this] { build(nullptr); }}, PackPatience);
}

void TalentPracticePane::build(const Ref<AnimationPack>& amk) {
  // The first call wins: a pack that comes after the timer is ignored, and the pane keeps its
  // plain look. The role is null once the pane is disposed, which stops a late call.
  if (std::exchange(isBuilt_, true) || !role_) return;
  amk_ = amk;
  add<GameLabel>(
      {.y = 16, .width = Width, .touchable = false}, Lang::Talent_TalentPractice(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 20, .align = TextAlign::Center});
  buildSuggestion();
  if (amk_) {
    if (const auto back = amk_->tryCreateImage("bg"))
      addChild({.x = 30, .y = 96, .width = Width - 60, .height = Height - 120, .touchable = false},
               back);
  }
  for (int index = 0; index < 3; ++index) {
    // With a ring width of 150 and a gap of 13, the rings start at x 50, 213 and 376.
    const auto unit = add<TalentPracticeProgress>(
        {.x = 50 + index * (TalentPracticeProgress::Width + 13), .y = 112}, role_, talentIndex_,
        index, amk_);
    unit->strengtheningFun = {this, &TalentPracticePane::strengthen};
    unit->update();
    progressList_[index] = unit;
  }
}

void TalentPracticePane::buildSuggestion() {
  const std::string name = role_->Model ? role_->name() : std::string();
  const auto line =
      add<GameLabel>({.x = 40, .y = 58, .touchable = false},
                     Common::setColorToString(name, nameColor) + Lang::SuggerTalentMsg(),
                     LabelStyle{.size = 16, .html = true});
  // The label must be laid out now, since its width places the first recommended property.
  line->validate();
  const auto partner = role_->partnerInfo();
  suggested_ = partner ? suggestedProps(partner->SuggerProp) : std::vector<int>{};
  double x = 40 + line->width() + 10;
  for (const int id : suggested_) {
    add<PropCell>({.x = x, .y = 50}, id);
    x += 120;
  }
}

void TalentPracticePane::strengthen(int proIndex) {
  // The new pane takes its references to the hero and the pack before this pane is removed,
  // because disposal clears both. Nothing is recomputed or announced on this way out.
  Global::windowMgr()->popUp(make<StrengtheningTalentPane>(role_, talentIndex_, proIndex, amk_),
                             ModalOptions{.isModal = true, .isForbidden = false, .isTweer = false});
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
}

void TalentPracticePane::close() {
  // Disposal lets go of the hero.
  const auto hero = role_;
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
  if (!hero) return;
  // The recompute comes before the event, so listeners read the new values.
  Global::roleMgr()->updatePropByRole(hero);
  Global::dataMgr()->dispatch(GameEvent::UPDATE_TALENT, hero);
}

void TalentPracticePane::onDispose() {
  for (auto& unit : progressList_) unit = nullptr;
  role_ = nullptr;
  amk_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::talent
