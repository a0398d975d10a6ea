/*
 * Ties the end of a request to the destruction of a Flight: begin hands out the strong reference
 * and keeps a weak one, so isBusy turns false by itself.
 */
#include "ui/toolkit/requests/InFlight.h"

#include <utility>

#include "engine/base/Error.h"

namespace pelor {

/// Lives as long as its request, which alone owns it.
struct InFlight::Flight {
  explicit Flight(Callback<void()> whenEnded) : ended(std::move(whenEnded)) {}
  Flight(const Flight&) = delete;
  Flight& operator=(const Flight&) = delete;
  ~Flight() {
    guarded("Ending a request in flight", [&] { ended(); });
  }

  Callback<void()> ended;
};

std::shared_ptr<const void> InFlight::begin(Callback<void()> ended) {
  release();
  auto flight = std::make_shared<Flight>(std::move(ended));
  flight_ = flight;
  return flight;
}

void InFlight::release() {
  // The request may outlive this guard; its Flight then ends with an empty callback.
  if (const auto flight = flight_.lock()) flight->ended.reset();
  flight_.reset();
}

}  // namespace pelor
