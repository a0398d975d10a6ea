/*
 * Shows one designation in detail and lets the player put it on or take it off. setSheet chooses
 * the row and show fills in the banner, the texts, the property lines and the button. setSheet may
 * come before or after onCreate, and whichever runs second does the first drawing. The button's
 * label and its action both read stateOf afresh. A change goes to the server first, and the model
 * and the label follow only on a result of 0.
 */
#include "ui/designation/DesigationContent.h"

#include <string>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDesignationPropData.h"
#include "game/model/DataManager.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/designation/DesignationState.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/PropTool.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::designation {
namespace {

constexpr double margin = 30;
constexpr double propsY = 110;
constexpr double propStep = 170;
constexpr double lineHeight = 26;
constexpr int propsPerLine = 3;
constexpr double titleY = 8;

/// "Listed under" the tab of the kind; a kind that no tab lists gets no word.
std::string kindWord(int kind) {
  if (kind == 1) return Common::Substitute(Lang::DesignationKind(), Lang::DesignationTitle2());
  if (kind == 2) return Common::Substitute(Lang::DesignationKind(), Lang::DesignationTitle3());
  return "";
}

}  // namespace

DesigationContent::DesigationContent() = default;

DesigationContent::~DesigationContent() = default;

void DesigationContent::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "descrip_pane"));
  const LabelStyle caption{.color = AssetsPack::LABEL_YELLOW, .size = 16};
  add<GameLabel>({.x = margin, .y = propsY - 30, .touchable = false}, Lang::DesignationTitle(),
                 caption);
  add<GameLabel>({.x = margin, .y = 190, .touchable = false}, Lang::DesignationTitle1(), caption);
  // The designation shown stays on across both tabs, so the detail says which tab lists it.
  kind_ = add<GameLabel>(
      {.x = Width / 2, .y = propsY - 30, .width = Width / 2 - margin, .touchable = false}, "",
      LabelStyle{.color = AssetsPack::LABEL_LIGHTBROWN, .size = 15, .align = TextAlign::Right});
  description_ =
      add<GameLabel>({.x = margin, .y = 218, .width = Width - 2 * margin, .touchable = false}, "",
                     LabelStyle{.size = 15, .wrap = true});
  button_ = add<GameButton>({.x = (Width - 150) / 2, .y = Height - 56, .width = 150},
                            Lang::DesignationButton());
  button_->on(Event::Triggered, this, &DesigationContent::onButton);
  // A sheet set before the controls existed was only stored, so it is drawn now.
  if (sheet_) show();
}

void DesigationContent::setSheet(Row<SheetDesignationData> sheet) {
  // An empty row leaves the present one on show, and setting the same row again does not load its
  // banner anew.
  if (!sheet || sheet == sheet_) return;
  sheet_ = sheet;
  // The button is the last control that onCreate makes, so its presence means that all those show
  // writes to are there.
  if (button_) show();
}

void DesigationContent::show() {
  const SheetDesignationData& row = *sheet_;
  // The old banner goes at once, so it does not stand above the new texts while the next one loads
  // or if that load fails.
  if (title_) disposeAndReset(title_);
  // Centred at the top once its picture has come; a banner that fails to load shows none.
  titleLoad_.image("designation/title/" + std::to_string(row.Icon),
                   {this, [this](const Ref<Texture>& texture) {
                      title_ = add<Image>({.touchable = false}, texture);
                      // Placed only here, because the width needed for centring is known once the
                      // texture has come.
                      title_->setPosition((Width - title_->width()) / 2, titleY);
                    }});
  description_->setText(row.Descrip);
  kind_->setText(kindWord(row.UrlType));

  const auto rows = SheetDesignationPropData::findByID(row.GroupID);
  resizePool(props_, rows.size(), [this] {
    const double column = static_cast<double>(props_.size() % propsPerLine);
    const double line = static_cast<double>(props_.size() / propsPerLine);
    return add<TitleLabel>(
        {.x = margin + propStep * column, .y = propsY + lineHeight * line, .touchable = false});
  });
  // Every label is written, since one kept from the previous designation still has its old text.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PropTool prop(rows[i]->PropId, rows[i]->Value);
    props_[i]->setTitle(prop.porpName() + ":");
    props_[i]->setValue("+" + std::to_string(rows[i]->Value));
  }
  relabel();
}

// Stands apart from show so that a change of state can renew the label without loading the banner
// again.
void DesigationContent::relabel() {
  if (!sheet_) return;
  switch (stateOf(sheet_->ID)) {
    case DesignationState::Worn:
      return button_->setLabel(Lang::DesignationButton1());
    case DesignationState::Owned:
      return button_->setLabel(Lang::DesignationButton2());
    case DesignationState::NotOwned:
      return button_->setLabel(Lang::DesignationButton());
  }
}

void DesigationContent::onButton() {
  // Presses are dropped while a change is waiting for its answer.
  if (!sheet_ || changing_.isBusy()) return;
  // By the state at the press, which a grant may have changed since the label was set.
  const DesignationState state = stateOf(sheet_->ID);
  if (state == DesignationState::NotOwned) {
    Global::windowMgr()->showMsg(Lang::DesignationMsg());
    return;
  }
  // Id 0 asks to wear none. With 7 worn, pressing on 7 sends 0; pressing on an owned 9 sends 9.
  const int wanted = state == DesignationState::Worn ? 0 : sheet_->ID;
  // The wanted id is captured, because another designation may be on show when the answer comes.
  // The model then takes the id that was asked for, while relabel goes by the sheet shown at that
  // moment.
  changing_.hold(Global::rpc()->ChangeDesignationId(wanted))
      .callback(this, [this, wanted](int result) {
        if (result != 0) return;
        Global::dataMgr()->updateDesigationId(wanted);
        relabel();
      });
}

void DesigationContent::onDispose() {
  // The banner load and the pending change both have callbacks that use this object, so they are
  // let go before the base class disposes it.
  titleLoad_.cancel();
  changing_.release();
  Sprite::onDispose();
}

}  // namespace pelor::ui::designation
