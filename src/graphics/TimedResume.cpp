// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/TimedResume.h"

#include <algorithm>
#include <utility>

namespace landlord {

// Parks one coroutine handle until a single-shot timer fires; if a hold is on by then, Due
// remembers the expiry and the last release resumes it.
TimedResume::TimedResume() {
  Timer.setSingleShot(true);
  Timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&Timer, &QTimer::timeout, [this] { Elapsed(); });
}

void TimedResume::Suspend(std::coroutine_handle<> step, std::chrono::milliseconds wait) {
  Step = step;
  Due = false;
  Timer.start(wait);
}

void TimedResume::Elapsed() {
  Due = true;
  if (Holds == 0) ResumeNow();
}

void TimedResume::ResumeNow() {
  Timer.stop();
  Due = false;
  // Step is cleared before resuming, because the resumed coroutine may call Suspend again.
  if (std::coroutine_handle<> step = std::exchange(Step, {})) step.resume();
}

void TimedResume::Hold(bool hold) {
  Holds = std::max(0, Holds + (hold ? 1 : -1));
  if (Holds == 0 && Due) ResumeNow();
}

}  // namespace landlord
