#pragma once

#include <vector>

#include "game/model/common/RecordLists.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {

class LifeDB;

/// Whether the stone has a row and its quality has levels, so that its level, experience and
/// worth can be read. A stone from the server without them is left out of every list.
bool isReadable(const LifeDB& stone);
/// The stones of `stones` that are readable.
RecordList<LifeDB> readableOnly(const RecordList<LifeDB>& stones);

/// The player's one request out that changes the stones: a putting on, a feeding or a taking off,
/// from whichever window or pop-up sent it. A screen opened again while it is out sends nothing
/// until it ends, so that no second request names bag places that the server has meanwhile shifted,
/// or fills a slot twice. It lives as long as the process; the request alone keeps it busy.
struct StoneRequest {
  InFlight request;
  /// The bag places that the feeding out eats; empty while another request is out.
  std::vector<int> eaten;
};
StoneRequest& stoneRequest();

}  // namespace pelor
