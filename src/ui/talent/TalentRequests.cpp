/*
 * Holds the single shared set of talent requests, created on first use.
 */
#include "ui/talent/TalentRequests.h"

#include "ui/talent/StrengtheningTalentPane.h"

namespace pelor::ui::talent {

TalentRequests& talentRequests() {
  static TalentRequests requests;
  return requests;
}

}  // namespace pelor::ui::talent
