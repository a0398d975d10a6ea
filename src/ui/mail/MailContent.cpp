#include "ui/mail/MailContent.h"

#include <string>
#include <string_view>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/controls/layout/LayoutGroup.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetMailData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::mail {
namespace {

constexpr double iconScale = 0.8;
constexpr int iconsPerRow = 5;
constexpr double iconStep = 84;
constexpr double areaX = 40;
constexpr double areaY = 56;
constexpr double areaWidth = MailContent::Width - 2 * areaX;
constexpr double areaHeight = 262;
/// The text and the icons keep this far inside the parchment.
constexpr double inset = 12;
constexpr double textX = areaX + inset;
constexpr double textY = areaY + inset / 2;
constexpr double textWidth = areaWidth - 2 * inset;
/// How far an icon's frame reaches past its picture on each side, at the icons' scale.
constexpr double frameOverhang = 10 * iconScale;
constexpr double captionGap = 6;
constexpr int titleSize = 18;
/// A longer title takes a smaller font, down to this, and is then cut short.
constexpr int smallestTitle = 13;

struct Texts {
  std::string title;
  std::string body;
};

Texts textsOf(const MailInfo& mail) {
  if (mail.Type <= 0) {
    return {Common::replaceString(mail.Subject), Common::replaceString(mail.Body)};
  }
  // The template's own sheet references name their cells, and so do those of the arguments, by
  // which the server names an item or a hero; a free mail's text is read the same way.
  const auto fill = [&](std::string_view content) {
    return Common::Substitute(Common::getStringValue(content), mail.BodyArgs);
  };
  if (const auto row = SheetMailData::findByPK(mail.Type)) return {row->Title, fill(row->Content)};
  return {Lang::EmailTitle(), fill(Lang::EmailContent())};
}

/// Rows of icons, five to a row, after a caption.
template <class Items, class MakeIcon>
void addGrid(LayoutGroup& content, const std::string& caption, const Items& items,
             MakeIcon makeIcon) {
  // The stars under a row of heroes hang below their frames: a caption after one keeps clear.
  if (content.numChildren() > 1) content.add<Quad>({.alpha = 0, .touchable = false}, 1, captionGap);
  content.add<GameLabel>({.width = textWidth}, caption,
                         LabelStyle{.color = AssetsPack::PARCHMENT_CAPTION, .size = 16});
  Ref<Sprite> row;
  int inRow = iconsPerRow;
  for (const auto& item : items) {
    if (!item) continue;
    if (inRow == iconsPerRow) {
      row = content.add<Sprite>({.width = textWidth, .height = iconStep});
      inRow = 0;
    }
    makeIcon(*row, {.x = frameOverhang + iconStep * inRow, .y = frameOverhang, .scale = iconScale},
             item);
    ++inRow;
  }
}

}  // namespace

MailContent::MailContent() = default;

MailContent::~MailContent() = default;

void MailContent::init(Ref<MailInfo> mail) {
  mail_ = std::move(mail);
  if (isOnStage()) showMail();
}

void MailContent::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = (Width - TitlePlateWidth) / 2, .y = 2, .width = TitlePlateWidth, .height = 33},
           Res::getScale9Image("ui/ui", "title_bg"));
  addChild({.x = areaX - 12, .y = areaY - 10, .width = areaWidth + 24, .height = areaHeight + 20},
           Res::getScale9Image("ui/ui", "descrip_pane"));
  const auto corner = add<GameImageButton>({.x = Width - 40, .y = -8});
  corner->packImage("ui/ui", "close");
  corner->on(Event::Triggered, this, &MailContent::onCorner);
  action_ = add<GameButton>({.x = (Width - 150) / 2, .y = Height - 66, .width = 150});
  action_->on(Event::Triggered, this, &MailContent::onAction);
  if (mail_) showMail();
}

void MailContent::showMail() {
  const MailInfo& mail = *mail_;
  const auto [title, body] = textsOf(mail);
  // A title of the server's, however long, keeps to the parchment of its plate.
  title_ = add<GameLabel>({.y = 8, .touchable = false}, title,
                          LabelStyle{.color = AssetsPack::LABEL_RED, .size = titleSize});
  title_->setX((Width - fitToWidth(*title_, TitleRoom, smallestTitle)) / 2);
  title_->setY(8 + (titleSize - title_->fontSize()) / 2.0);

  const auto area = add<ScrollContainer>(
      {.x = textX, .y = textY, .width = textWidth, .height = areaHeight - inset});
  area->setLayout(VerticalLayout{.gap = 8});
  area->content()->add<GameLabel>(
      {.width = textWidth}, body,
      LabelStyle{.color = AssetsPack::PARCHMENT_INK, .size = 16, .wrap = true});
  addIconRows(*area->content());
  action_->setLabel(mail.Resources.empty() ? Lang::Close() : Lang::Receive());

  const Weak<ScrollContainer> behind = area;
  background_.image("bg/mails_bg", {this, [this, behind](const Ref<Texture>& art) {
                                      const auto image = make<Image>(art);
                                      image->setPosition(areaX, areaY);
                                      image->setTouchable(false);
                                      if (const auto under = behind.lock()) {
                                        addChildAt(image, childIndex(under));
                                      } else {
                                        addChild(image);
                                      }
                                    }});
}

void MailContent::addIconRows(LayoutGroup& content) {
  const MailInfo& mail = *mail_;
  // A hero that this client's sheets do not know yet (a newer one, say) has no picture to show.
  RecordList<RoleSimpleDB> team;
  for (const auto& entry : mail.RoleList) {
    if (entry && SheetRoleData::findByPK(entry->RoleId)) team.push_back(entry);
  }
  if (!team.empty()) {
    addGrid(content, Lang::LadderTeam(), team,
            [](Sprite& row, const Placement& place, const Ref<RoleSimpleDB>& entry) {
              const auto icon = row.add<RoleIcon>(place);
              icon->setData(
                  Role::RoleDB(entry->RoleId, 1, entry->Level, entry->StarLevel, entry->Quality));
            });
  }
  if (!mail.Resources.empty()) {
    addGrid(content, Lang::Bonus_Goods(), mail.Resources,
            [](Sprite& row, const Placement& place, const Ref<ResourceDB>& resource) {
              const auto icon = row.add<TriggeredIcon>(place);
              icon->setData(resource);
              icon->callBackFun = {
                  icon.get(), [](Ref<IiconBaseData> data) {
                    if (data) {
                      Global::windowMgr()->toopTip(make<MonsterTooltip>(std::move(data)));
                    }
                  }};
            });
  }
}

void MailContent::onCorner() {
  if (!mail_ || mail_->IsRead || !mail_->Resources.empty()) return closeOnce();
  // While the button's reading is out, its answer closes the pop-up.
  closesOnRead_ = true;
  if (!reading_.isBusy()) sendRead();
}

void MailContent::onAction() {
  if (!mail_) return;
  action_->setEnabled(false);
  if (!mail_->Resources.empty()) {
    if (receiving_.isBusy()) return;
    receiving_.hold(Global::rpc()->GetMailResources(mail_->Serial))
        .callback(this, &MailContent::onResources);
    return;
  }
  if (mail_->IsRead) return closeOnce();
  if (reading_.isBusy()) return;
  sendRead();
}

void MailContent::sendRead() {
  reading_.hold(Global::rpc()->ReadMail(mail_->Serial))
      .exception(this,
                 [this] {
                   if (action_) action_->setEnabled(true);
                   closesOnRead_ = false;
                 })
      .callback(this, &MailContent::onRead);
}

void MailContent::onRead(int result, int deleted) {
  // The answer may come after the pop-up was taken down with the others (a fight, a lost
  // connection): the mail and the count are still brought up to date.
  if (action_) action_->setEnabled(true);
  if (result == 0 && mail_->Resources.empty()) noteRead(deleted);
  // A refused mail, one that the server has removed say, stays unread. The corner closes the
  // pop-up on any answer all the same, or nothing could close it; the button only on success.
  if (result == 0 || std::exchange(closesOnRead_, false)) closeOnce();
}

void MailContent::onResources(int result, int deleted) {
  if (result != 0) return;
  const int serial = mail_->Serial;
  if (deleted == 1) {
    Global::dataMgr()->delMailData(serial);
  } else {
    mail_->IsRead = true;
  }
  if (!mail_->Resources.empty()) {
    GetRewardPane::show(Lang::Gain_Bonus_In_Mail(), mail_->Resources);
    mail_->Resources.clear();
  }
  const auto data = Global::dataMgr();
  data->handle_UpdateNewMailCount(data->emailCount() - 1);
  closeOnce();
}

void MailContent::noteRead(int deleted) {
  const auto data = Global::dataMgr();
  if (deleted == 1) {
    data->delMailData(mail_->Serial);
  } else {
    mail_->IsRead = true;
  }
  data->handle_UpdateNewMailCount(data->emailCount() - 1);
}

void MailContent::closeOnce() {
  if (std::exchange(closed_, true)) return;
  const Ref<MailContent> self = this;
  Global::windowMgr()->removePopUp(self);
  dispatch(Event::Close);
}

void MailContent::onDispose() {
  reading_.release();
  receiving_.release();
  background_.cancel();
  action_ = nullptr;
  title_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::mail
