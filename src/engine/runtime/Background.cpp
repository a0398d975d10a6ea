/*
 * Runs work on a worker thread and reports its end on the loop's thread through the mailbox. The
 * job's callbacks stay in the loop's services meanwhile, and only its id and outcome cross back.
 */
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
  // The job leaves the map before its callback runs, so a callback that starts other work finds
  // the books already settled.
  const detail::BackgroundJob job = services.jobs.extract(id).mapped();
  if (!failure) {
    job.done();
  } else if (job.failed) {
    job.failed(*failure);
  } else {
    traceFault("background work failed: {}", *failure);
  }
}

/// Takes the end of a job from its worker: at once, or, in order, once every job before it has
/// ended too, with those after it that are waiting.
void arrive(detail::LoopServices& services, std::uint64_t id, Failure failure) {
  if (!services.backgroundInOrder) return finishJob(services, id, failure);
  services.endedJobs.emplace(id, std::move(failure));
  // If jobs 1, 2 and 3 end as 3, 1, 2, then 3 waits, 1 reports at once, and the end of 2 releases
  // both 2 and 3.
  while (!services.jobs.empty()) {
    const auto oldest = services.endedJobs.find(services.jobs.begin()->first);
    if (oldest == services.endedJobs.end()) return;
    const Failure ended = std::move(oldest->second);
    const std::uint64_t endedId = oldest->first;
    services.endedJobs.erase(oldest);
    finishJob(services, endedId, ended);
  }
}

}  // namespace

void runInBackground(std::function<void()> work, Callback<void()> done, FailureCallback failed) {
  detail::LoopServices& services = EventLoop::current().services();
  const std::uint64_t id = services.beginWork("background work");
  services.jobs[id] = {std::move(done), std::move(failed)};
  services.reactor.runOnWorker([&services, mailbox = services.mailbox, id, work = std::move(work)] {
    // The capture's initialiser runs `attempt` here on the worker; only `arrive` runs on the loop.
    mailbox->post([&services, id, failure = attempt(work)] { arrive(services, id, failure); });
  });
}

}  // namespace pelor
