#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {

void serveGuide(Visit& visit) {
  // The guide's progress is the client's to decide; the sandbox keeps it for the next entry.
  visit.on<request::SetNewbieGuideStep>([](Visit& v, const auto& asked) {
    v.player().NewbieGuideStep = asked.step;
    asked.reply();
  });
  // Only a report of the step that was tapped.
  visit.on<request::UpdateClientGuideData>([](Visit&, const auto& asked) { asked.reply(); });
}

}  // namespace pelor::sandbox
