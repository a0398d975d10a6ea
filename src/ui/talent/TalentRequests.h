#pragma once

#include "engine/base/Ref.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor::ui::talent {

class StrengtheningTalentPane;

/// The player's paid talent requests out, from whichever pane sent them: a strengthening, the
/// answer to a held roll and a change of a property's kind. A pane closed and opened again while
/// one of them is out sends nothing of its kind until it ends, so that nothing is paid twice. It
/// lives as long as the process; the requests alone keep it busy.
struct TalentRequests {
  InFlight strengthening;
  InFlight deciding;
  InFlight changing;
  /// The strengthening pane shown last, which plays an answer that comes for its property.
  Weak<StrengtheningTalentPane> shown;
};
TalentRequests& talentRequests();

}  // namespace pelor::ui::talent
