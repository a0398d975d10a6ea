#pragma once

namespace pelor {
class AcceptedQuestDB;
}

namespace pelor::ui::task {

/// The whole seconds until the quest ends, by the server's clock. Negative once it has ended; a
/// quest without an end has no use for it.
int timeLeft(const AcceptedQuestDB& quest);
bool hasEnd(const AcceptedQuestDB& quest);
/// Less than an hour left, or none.
bool isEnding(const AcceptedQuestDB& quest);
bool isExpired(const AcceptedQuestDB& quest);
/// Complete, and not expired.
bool isClaimable(const AcceptedQuestDB& quest);

}  // namespace pelor::ui::task
