#include "ui/roletalent/RoleTalentIcon.h"

#include <numbers>

#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/Role.h"
#include "game/records/RoleTalent.h"
#include "ui/roletalent/UpLevelRoleTalent.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/icons/TalentIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::roletalent {
namespace {

constexpr double iconScale = 0.85;
/// Where the picture lies inside the frame that overhangs it.
constexpr double iconInset = 6;
constexpr double lockInset = 1;
constexpr int heroLevelsPerTalentLevel = 4;
// The connector is drawn pointing right, and turned to point down in the first column.
constexpr double arrowLength = 18;
constexpr double arrowThickness = 12;
/// Between the frames of two neighbours.
constexpr double gap = 82 - RoleTalentIcon::Side;

constexpr const char* litConnector = "roletalent/allow";
constexpr const char* darkConnector = "roletalent/unopenallow";

std::string frameOfRow(int row) {
  return "roletalent/quality/" + std::to_string(row + 2);
}

}  // namespace

RoleTalentIcon::RoleTalentIcon(int index) : index_(index) {}

RoleTalentIcon::~RoleTalentIcon() = default;

void RoleTalentIcon::onCreate() {
  Sprite::onCreate();
  talentIcon_ = make<TalentIcon>(frameOfRow(Position[index_].row));
  talentIcon_->setScaleOff(iconScale);
  icon_ = add<TriggeredIcon>({.x = iconInset, .y = iconInset}, talentIcon_);
  icon_->callBackFun = {this, [this](const Ref<IiconBaseData>&) { onTap(); }};
  if (index_ > 0) showConnector(false);
}

void RoleTalentIcon::setRole(Ref<Role> role) {
  role_ = std::move(role);
  redraw();
}

bool RoleTalentIcon::canLevel(const RoleTalent& talent) {
  const auto role = talent.role();
  if (!role || !talent.modle || !talent.styleOpen() || !talent.open()) return false;
  // A mastered talent has no further level to raise it to.
  if (talent.isMaxLevel()) return false;
  // In 64 bits: a level from the server may be the largest there is.
  const long long next = talent.level() + 1LL;
  if (role->Level < heroLevelsPerTalentLevel * next) return false;
  if (const int front = talent.modle->FrontTalentPos; front >= 1) {
    const auto& nodes = role->roleTalentLists();
    if (front <= static_cast<int>(nodes.size()) && nodes[front - 1]->modle &&
        nodes[front - 1]->level() < next) {
      return false;
    }
  }
  return true;
}

void RoleTalentIcon::redraw() {
  talent_ = nullptr;
  if (role_) {
    const auto& nodes = role_->roleTalentLists();
    if (index_ < static_cast<int>(nodes.size())) talent_ = nodes[index_];
  }
  // A position that the hero's group lacks shows as a node that can never be learnt.
  const bool exists = talent_ && talent_->modle && talent_->styleOpen();
  const bool reached = exists && talent_->open();

  icon_->setData(exists ? talent_ : nullptr);
  talentIcon_->setDisabled(exists && !reached);
  if (exists) {
    disposeAndReset(lock_);
  } else if (!lock_) {
    lock_ = addChild({.x = lockInset, .y = lockInset, .touchable = false},
                     Common::gameImage("roletalent/lock_icon"));
  }

  const bool marked = exists && canLevel(*talent_);
  if (!marked) {
    disposeAndReset(mark_);
  } else if (!mark_) {
    mark_ = addChild({.x = Side - 20, .y = Side - 24, .touchable = false},
                     Common::gameImage("images/arrowup"));
  }
  if (index_ > 0) showConnector(reached);
}

void RoleTalentIcon::showConnector(bool reached) {
  if (connector_ && reached == connectorReached_) return;
  connectorReached_ = reached;
  disposeAndReset(connector_);
  connector_ = Common::gameImage(reached ? litConnector : darkConnector);
  connector_->setTouchable(false);
  if (Position[index_].column == 0) {
    // A quarter turn about its top left corner: it then lies left of that corner, pointing down
    // from the node above.
    connector_->setRotation(std::numbers::pi / 2);
    connector_->setPosition(Side / 2 + arrowThickness / 2, -gap / 2 - arrowLength / 2);
  } else {
    connector_->setPosition(-gap / 2 - arrowLength / 2, Side / 2 - arrowThickness / 2);
  }
  addChild(connector_);
}

std::string RoleTalentIcon::connectorUrl() const {
  if (!connector_) return {};
  return connectorReached_ ? litConnector : darkConnector;
}

void RoleTalentIcon::onTap() {
  if (!talent_ || !talent_->modle || !talent_->styleOpen()) {
    return Global::windowMgr()->showMsg(Lang::RoleTalentUpLevel_Error3());
  }
  Global::windowMgr()->toopTip(
      make<UpLevelRoleTalent>(talent_, Callback<void()>{this, &RoleTalentIcon::onLevel}));
}

void RoleTalentIcon::onLevel() {
  redraw();
  levelGained();
}

void RoleTalentIcon::onDispose() {
  levelGained.reset();
  role_ = nullptr;
  talent_ = nullptr;
  talentIcon_ = nullptr;
  icon_ = nullptr;
  lock_ = nullptr;
  mark_ = nullptr;
  connector_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::roletalent
