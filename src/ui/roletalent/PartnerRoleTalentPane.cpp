#include "ui/roletalent/PartnerRoleTalentPane.h"

#include "ui/roletalent/RoleTalentIcon.h"

namespace pelor::ui::roletalent {
namespace {

constexpr double pitch = 82;
constexpr double firstX = 7;
constexpr double firstY = 15;

}  // namespace

PartnerRoleTalentPane::~PartnerRoleTalentPane() = default;

void PartnerRoleTalentPane::init() {
  for (int index = 0; index < RoleTalentIcon::Nodes; ++index) {
    const auto place = RoleTalentIcon::Position[index];
    const auto node = add<RoleTalentIcon>(
        {.x = place.column * pitch + firstX, .y = place.row * pitch + firstY}, index);
    node->levelGained = {this, [this] {
                           if (updateFun) updateFun();
                         }};
    nodes_[index] = node;
  }
}

void PartnerRoleTalentPane::updata() {
  for (const auto& node : nodes_) node->setRole(role());
}

void PartnerRoleTalentPane::onDispose() {
  for (auto& node : nodes_) node = nullptr;
  PartnerPaneBase::onDispose();
}

}  // namespace pelor::ui::roletalent
