/*
 * Runs routines in turns. StartRoutine lists a routine and gives it a first turn at once;
 * ResumeRoutines gives each one listed a further turn. In a turn, a wait that is over is cleared,
 * and the strand's innermost task is resumed until a new wait is set or the routine ends or is
 * cancelled.
 */
#include "engine/time/routine.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/run_local.h"

namespace plumopal {
namespace {

class RunningRoutine final : public Subscription::Source {
 public:
  // The task keeps a pointer to `_strand`, so this object must not move while the routine lives.
  explicit RunningRoutine(Routine routine) : _routine(std::move(routine)) { _routine->Enter(_strand); }

  void Resume() {
    _isRunning = true;
    if (IsActive() && _strand.waitsFor && _strand.waitsFor()) _strand.waitsFor = nullptr;
    while (IsActive() && !_strand.waitsFor) _strand.current.resume();
    _isRunning = false;
    if (!IsActive()) Cancel();
  }

  void Cancel() override {
    _isCancelled = true;
    // A routine that cancels itself runs on to its next wait; only then can its frames go.
    if (_isRunning) return;
    _strand.waitsFor = nullptr;
    _routine.reset();
  }

  bool IsActive() const override { return !_isCancelled && _strand.current; }

 private:
  detail::Strand _strand;
  std::optional<Routine> _routine;
  bool _isRunning = false;
  bool _isCancelled = false;
};

RunLocal<std::vector<std::shared_ptr<RunningRoutine>>> routines;

}  // namespace

void StartRoutine(Lifetime& owner, Routine routine) { owner.Keep(StartRoutine(std::move(routine))); }

Subscription StartRoutine(Routine routine) {
  auto running = std::make_shared<RunningRoutine>(std::move(routine));
  routines->push_back(running);
  running->Resume();
  return Subscription(std::move(running));
}

void ResumeRoutines() {
  // Those that start meanwhile have had their turn, and may move the list.
  const std::size_t count = routines->size();
  for (std::size_t i = 0; i < count; ++i) (*routines)[i]->Resume();
  // Erasing waits until the loop is done, so that the indices stay valid.
  std::erase_if(*routines, [](const auto& routine) { return !routine->IsActive(); });
}

Until NextFrame() { return Seconds(0); }

Until Seconds(float seconds, Time::Base base) {
  return Until([frame = Time::Frame(), due = Time::Now(base) + seconds, base] {
    // Without the frame test a wait of 0 seconds would be over at once, and a loop around
    // NextFrame would never yield.
    return Time::Frame() > frame && Time::HasReached(due, base);
  });
}

}  // namespace plumopal
