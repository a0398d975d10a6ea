#include "engine/runtime/Background.h"

#include "engine/base/Trace.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/detail/LoopServices.h"

namespace pelor {

namespace {

using Failure = std::optional<std::string>;

Failure attempt(const std::function<void()>& work) {
  try {
    work();
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

void finishJob(detail::LoopServices& services, std::uint64_t id, const Failure& failure) {
  services.work.erase(id);
  const detail::BackgroundJob job = services.jobs.extract(id).mapped();
  if (!failure) {
    job.done();
  } else if (job.failed) {
    job.failed(*failure);
  } else {
    traceFault("background work failed: {}", *failure);
  }
}

}  // namespace

void runInBackground(std::function<void()> work, Callback<void()> done, FailureCallback failed) {
  detail::LoopServices& services = EventLoop::current().services();
  const std::uint64_t id = services.beginWork("background work");
  services.jobs[id] = {std::move(done), std::move(failed)};
  services.reactor.runOnWorker([&services, mailbox = services.mailbox, id, work = std::move(work)] {
    mailbox->post([&services, id, failure = attempt(work)] { finishJob(services, id, failure); });
  });
}

}  // namespace pelor
