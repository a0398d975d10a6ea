/*
 * Shows an item or a talent node above the materials it takes, with the price, and sends the
 * request to compose or raise it. updata redraws everything from the entry, and enableButton
 * decides whether the button can be pressed. A press goes through onButton to composeItem or
 * raiseTalent, which check what can be checked locally and hold the call in composing_. A
 * successful reply plays clips on the materials and then on the result, after which endSuccess
 * redraws and may tell the owner. Replies and clips end later than they began, so those steps ask
 * shows whether the entry is still on view.
 */
#include "ui/toolkit/compose/ComposeItemPane.h"

#include <cstdlib>
#include <map>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/records/RoleTalent.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/compose/ComposeEffectManager.h"
#include "ui/toolkit/compose/MaterialIcon.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/TalentIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double middle = ComposeContend::Width / 2;
constexpr double resultTop = 4;
constexpr double lineTop = 70;
constexpr double barY = 84;
constexpr double materialsTop = 100;
constexpr double materialSpan = 35;
constexpr double materialGap = 15;
constexpr double priceTop = 160;

// Widened before the sign is dropped, since the lowest int has no positive counterpart in int.
long long magnitude(int code) {
  return std::llabs(static_cast<long long>(code));
}

int playerMoney() {
  return Global::dataMgr()->player()->Money;
}

}  // namespace

/// The connector from the entry down to its materials, redrawn only when their number changes.
class DrawLine : public Sprite {
 public:
  // One material gets an arrow, more get a stem, a bar and a stub down to each. For three, step is
  // 35 + 15 = 50 and span 100, so the bar runs from x 50 to 150 and the stubs stand at 50, 100 and
  // 150.
  void setCount(std::size_t count) {
    if (count == count_) return;
    count_ = count;
    disposeChildren();
    if (count == 0) return;
    if (count == 1) {
      const auto arrow = Res::getPackImage("ui/ui", "allow");
      arrow->readjustSize();
      arrow->setPosition(middle - arrow->width() / 2, lineTop);
      addChild(arrow);
      return;
    }
    const double step = materialSpan + materialGap;
    const double span = step * static_cast<double>(count - 1);
    stub(middle, lineTop, barY - lineTop);
    const auto bar = Res::getPackImage("ui/ui", "horizontal");
    bar->place({.x = middle - span / 2, .y = barY - 2, .width = span, .height = 4});
    addChild(bar);
    for (std::size_t i = 0; i < count; ++i) {
      stub(middle - span / 2 + step * static_cast<double>(i), barY, materialsTop - barY - 2);
    }
  }

 private:
  void stub(double x, double y, double length) {
    const auto line = Res::getPackImage("ui/ui", "vertical");
    line->place({.x = x - 2, .y = y, .width = 4, .height = length});
    addChild(line);
  }

  std::size_t count_ = 0;
};

ComposeItemPane::ComposeItemPane(Callback<void(const Ref<ItemDB>&)> iconClickFun,
                                 Callback<void()> composeCompose)
    : iconClickFun_(std::move(iconClickFun)), composeCompose_(std::move(composeCompose)) {}

ComposeItemPane::~ComposeItemPane() = default;

void ComposeItemPane::init() {
  line_ = add<DrawLine>();
  priceTitle_ =
      add<GameLabel>({.y = priceTop}, "",
                     LabelStyle{.color = AssetsPack::LABEL_YELLOW, .filter = FilterType::Outline});
  price_ =
      add<ResIconLabel>({.y = priceTop - 4}, ResourceAmount{.type = Enums::eResourceType_Money});
  button_ = add<GameButton>({}, Lang::Synthetic());
  button_->setWidth(width());
  // The height read on the next line is settled by this validation.
  button_->validate();
  button_->setY(height() - button_->height());
  button_->on(Event::Triggered, this, &ComposeItemPane::onButton);
  effects_ = make<ComposeEffectManager>();
}

// Points into the entry's own record, so the list is valid only while that record lives and keeps
// it. Null means no entry, or one without its sheet row; callers treat that apart from an empty
// list.
const std::vector<Ref<ItemDB>>* ComposeItemPane::materials() const {
  if (const auto item = refCast<ItemDB>(_selectItem); item && item->Model)
    return &item->matarialList();
  if (const auto talent = refCast<RoleTalent>(_selectItem); talent && talent->modle) {
    return &talent->matarialList();
  }
  return nullptr;
}

int ComposeItemPane::price() const {
  if (const auto item = refCast<ItemDB>(_selectItem); item && item->Model) {
    return item->Model->ComposeMoney;
  }
  if (const auto talent = refCast<RoleTalent>(_selectItem); talent && talent->modle) {
    return talent->price();
  }
  return 0;
}

// Without a material list the answer is no, which keeps the button disabled. An empty list counts
// as covered.
bool ComposeItemPane::materialsCovered() const {
  const auto* list = materials();
  if (!list) return false;
  const auto bag = Global::bagMgr();
  return std::ranges::all_of(*list, [&bag](const Ref<ItemDB>& material) {
    return bag->getItemCountById(material->Id) >= material->needCount;
  });
}

// Splits the stock among entries that name the same item, in list order, and writes each share
// into the entry's Num. With 5 held and needs of 3 and 4, the entries get 3 and 2. With 10 held
// they get 3 and 4, and the 3 left over go to the first, which ends at 6.
void ComposeItemPane::shareStock() const {
  const auto* list = materials();
  if (!list) return;
  // What is left of each item's stock, and its first entry, which takes the rest at the end.
  std::map<int, int> left;
  std::map<int, Ref<ItemDB>> first;
  for (const auto& material : *list) {
    const auto [place, isFirst] =
        left.try_emplace(material->Id, Global::bagMgr()->getItemCountById(material->Id));
    if (isFirst) first[material->Id] = material;
    const int share = std::max(0, std::min(material->needCount, place->second));
    material->Num = share;
    place->second -= share;
  }
  for (const auto& [id, material] : first) material->Num = material->Num + left[id];
}

void ComposeItemPane::updata() {
  // The result icon is made anew each time because its type depends on the entry: a TalentIcon for
  // a node, an IconBase otherwise.
  disposeAndReset(result_);
  const auto item = refCast<ItemDB>(_selectItem);
  const auto talent = refCast<RoleTalent>(_selectItem);
  if (talent) {
    const auto icon = make<TalentIcon>();
    icon->setLevel(std::to_string(talent->level()));
    result_ = icon;
    priceTitle_->setText(Lang::RoleTalentUpLevel_Price() + ":");
  } else {
    result_ = make<IconBase>();
    result_->setScaleOff(0.8);
    button_->setLabel(Lang::Synthetic());
    priceTitle_->setText(Lang::Synthetic_Price() + ":");
  }
  // Comes before any icon gets its data, so that the materials handed over already carry their
  // shares in Num.
  shareStock();
  result_->setData(item && item->Model       ? _selectItem
                   : talent && talent->modle ? _selectItem
                                             : nullptr);
  result_->setPosition(middle - result_->width() / 2, resultTop);
  addChild(result_);
  showMaterials();

  const int cost = price();
  price_->setCount(cost);
  price_->setColor(playerMoney() < cost ? AssetsPack::LABEL_RED : AssetsPack::LABEL_WHITE);
  // Both widths must be settled before the title and price are centred as one line. With widths of
  // 60 and 36 and the gap of 4, the line is 100 wide: the title starts at x 50 and the price at
  // 114.
  priceTitle_->validate();
  price_->validate();
  const double lineWidth = priceTitle_->width() + 4 + price_->width();
  priceTitle_->setX(middle - lineWidth / 2);
  price_->setX(priceTitle_->x() + priceTitle_->width() + 4);

  if (talent) {
    button_->setLabel(talent->isMaxLevel() ? Lang::RoleTalentUpLevel_Max() : Lang::Life_Eat_btn());
  }
  // While a request is under way the button stays as it is, so showing another entry cannot enable
  // it before the reply.
  if (!composing_.isBusy()) enableButton();
}

void ComposeItemPane::enableButton() {
  const auto talent = refCast<RoleTalent>(_selectItem);
  button_->setEnabled(!(talent && talent->isMaxLevel()) && materialsCovered());
}

void ComposeItemPane::showMaterials() {
  static const std::vector<Ref<ItemDB>> none;
  const auto& list = materials() ? *materials() : none;
  const std::size_t n = list.size();
  // Icons are reused between entries: surplus ones are disposed here, and the loop below adds
  // those that are lacking.
  while (icons_.size() > n) {
    icons_.back()->dispose();
    icons_.pop_back();
  }
  // Centres the row and drops the fraction. Two materials take 35 * 2 + 15 = 85 of 200, which
  // leaves 57.5 and gives 57, so their cells start at 57 and 107.
  const double first =
      std::trunc((width() - materialSpan * n - materialGap * (n > 0 ? n - 1 : 0)) / 2);
  for (std::size_t i = 0; i < n; ++i) {
    if (i == icons_.size()) {
      const auto icon = add<MaterialIcon>();
      // The icon stores this callback, so a strong reference to itself would keep it alive for
      // good. The item is read at the tap, since a reused icon may show another material by then.
      icon->callBackFun = {this,
                           [this, icon = Weak<MaterialIcon>(icon)](const Ref<IiconBaseData>&) {
                             if (const auto shown = icon.lock()) {
                               iconClickFun_(refCast<ItemDB>(shown->data()));
                             }
                           }};
      icons_.push_back(icon);
    }
    const auto& icon = icons_[i];
    icon->setData(list[i]);
    icon->setPosition(first + (materialSpan + materialGap) * static_cast<double>(i) +
                          (materialSpan - icon->width()) / 2,
                      materialsTop);
  }
  line_->setCount(n);
}

void ComposeItemPane::onButton() {
  if (composing_.isBusy()) return;
  // Checked again at the press, because the stock can have changed since the button was last
  // enabled.
  if (!materialsCovered()) return Global::windowMgr()->showMsg(Lang::MaterialsNotEnough());
  if (const auto item = refCast<ItemDB>(_selectItem)) return composeItem(item);
  if (const auto talent = refCast<RoleTalent>(_selectItem)) raiseTalent(talent);
}

void ComposeItemPane::composeItem(const Ref<ItemDB>& item) {
  if (playerMoney() < price()) return Global::windowMgr()->showMsg(Lang::MoneyNotEnough());
  // Disabled until the reply or an exception, both of which go through enableButton. That judges
  // the entry shown by then, which need not be the one sent.
  button_->setEnabled(false);
  composing_.hold(Global::rpc()->ComposeItem(item->Id))
      .exception(this, &ComposeItemPane::enableButton)
      .callback(this, [this, item](int result) { onComposed(item, result); });
}

void ComposeItemPane::onComposed(const Ref<ItemDB>& item, int result) {
  enableButton();
  // A refusal is the player's to read wherever the pane has gone; the success plays only on the
  // entry that was sent.
  if (result != 0) {
    // The refusal code picks the text by its size: -3 looks up ComposeItem_neg_3. A code without a
    // text shows nothing.
    const std::string text =
        Lang::textByName("ComposeItem_neg_" + std::to_string(magnitude(result)));
    if (!text.empty()) Global::windowMgr()->showMsg(text);
    return;
  }
  if (shows(item)) playSuccess(item);
}

// Runs the local checks in order and stops at the first that fails with its own message; the
// request is sent only when all have passed. A node without a hero returns silently.
void ComposeItemPane::raiseTalent(const Ref<RoleTalent>& talent) {
  const auto role = talent->role();
  if (!role) return;
  const auto fail = [](const std::string& text) { Global::windowMgr()->showMsg(text); };
  if (!talent->open()) return fail(Lang::RoleTalentUpLevel_Error4());
  if (!talent->roleTalentExpendModle) return fail(Lang::RoleTalentUpLevel_Max());
  // FrontTalentPos counts from 1, so 3 means nodes[2], and a value below 1 means no prerequisite.
  // A position past the end of the list is treated the same way.
  if (const int front = talent->modle->FrontTalentPos; front >= 1) {
    const auto& nodes = role->roleTalentLists();
    const auto prerequisite =
        front <= static_cast<int>(nodes.size()) ? nodes[front - 1] : Ref<RoleTalent>();
    // Equal levels refuse: with both nodes at 2, the prerequisite has to reach 3 first.
    if (prerequisite && prerequisite->modle && talent->level() == prerequisite->level()) {
      return fail(Common::Substitute(Lang::RoleTalentUpLevel_Error2(), prerequisite->name()));
    }
  }
  // The hero needs four levels for each level of the node: going from 4 to 5 takes hero level 20,
  // and 19 is refused. The sum is done in long long so that it cannot overflow.
  if (4LL * (talent->level() + 1LL) > role->Level) return fail(Lang::RoleTalentUpLevel_Error1());
  if (playerMoney() < price()) return fail(Lang::MoneyNotEnough());
  button_->setEnabled(false);
  composing_.hold(Global::rpc()->PartnerUpgradeTalent(role->RoleId, talent->position()))
      .exception(this, &ComposeItemPane::enableButton)
      .callback(this,
                [this, talent](int result, int level) { onTalentRaised(talent, result, level); });
}

void ComposeItemPane::onTalentRaised(const Ref<RoleTalent>& talent, int result, int level) {
  // Refusals of a talent are silent.
  if (result != 0) return enableButton();
  // The node and the hero are the model's: they change whether or not the pane still shows them.
  talent->upLevel(level);
  const auto role = talent->role();
  if (role) Global::roleMgr()->updatePropByRole(role);
  enableButton();
  if (shows(talent)) return playSuccess(talent);
  // The pane has moved on or gone, and with it the way back to the hero's window: that window
  // hears of the new level as of any other change to the hero's talents.
  if (role) Global::dataMgr()->dispatch(GameEvent::UPDATE_TALENT, role);
}

// Compares by identity: another record of the same item does not count as the entry.
bool ComposeItemPane::shows(const Ref<IiconBaseData>& entry) const {
  return isOnStage() && _selectItem == entry;
}

// Plays in two stages, the second begun from the first one's callback. With no materials, or no
// clip to play, the callbacks come at once and endSuccess is still reached.
void ComposeItemPane::playSuccess(const Ref<IiconBaseData>& entry) {
  std::vector<Ref<DisplayObject>> targets(icons_.begin(), icons_.end());
  effects_->playFun("smaill_effect", std::move(targets),
                    {this,
                     [this, entry](const std::string&) {
                       // The entry can change while the first clips run, and a redraw replaces
                       // result_, so both are checked before the second stage.
                       if (!shows(entry) || !result_) return;
                       effects_->playFun(
                           "big_effect", {result_},
                           {this, [this, entry](const std::string&) { endSuccess(entry); }}, 3);
                     }},
                    1);
}

void ComposeItemPane::endSuccess(const Ref<IiconBaseData>& entry) {
  if (!shows(entry)) return;
  Res::playSound("sound/ui/compose_item");
  if (const auto talent = refCast<RoleTalent>(entry)) {
    Global::windowMgr()->showMsg(
        Common::Substitute(Lang::RoleTalentSuccess(), talent->name(), talent->level()));
    // Redraws with the new level, price and materials before the owner is told, so the pane is up
    // to date whatever the owner does next.
    setItem(entry);
    return composeCompose_();
  }
  const auto item = refCast<ItemDB>(entry);
  Global::windowMgr()->showMsg(Common::Substitute(Lang::Succ_Synthetic(), item->name()));
  // The counts held have changed, whether or not the owner moves on.
  setItem(entry);
  // The owner is told only once enough are held for the need that the entry carries: with a need
  // of 3 and 2 held, the pane stays on the item for another round.
  if (Global::bagMgr()->getItemCountById(item->Id) >= item->needCount) composeCompose_();
}

void ComposeItemPane::onDispose() {
  composing_.release();
  iconClickFun_.reset();
  composeCompose_.reset();
  // Ends the running clips, whose callbacks would otherwise come back to this pane. The check
  // covers a pane disposed before init made the manager.
  if (effects_) effects_->dispose();
  ComposeContend::onDispose();
}

}  // namespace pelor
