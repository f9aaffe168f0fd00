// SPDX-License-Identifier: GPL-3.0-or-later
// TimedResume: a suspended step of the game, resumed by a timer.
//
// The stage's slide steps and the screen's pauses both suspend the game for a while and resume it
// from the event loop. While held (a dialog stands in front of the table) a step that is due stays
// suspended until the hold ends; a step can also be ended at once (the game is being given up).
#pragma once

#include <QTimer>
#include <chrono>
#include <coroutine>

namespace landlord {

class TimedResume {
 public:
  TimedResume();
  TimedResume(const TimedResume&) = delete;
  TimedResume& operator=(const TimedResume&) = delete;
  // A step still suspended is not resumed: its game is being destroyed with the owner.
  ~TimedResume() = default;

  // Resumes Step once Wait has passed (and no hold is on).
  void Suspend(std::coroutine_handle<> step, std::chrono::milliseconds wait);
  // Resumes the suspended step now, if there is one.
  void ResumeNow();
  // Holds a due step until the hold ends (nested holds count).
  void Hold(bool hold);

  bool Waiting() const { return static_cast<bool>(Step); }
  // The length of the wait under way; 0 when none is.
  std::chrono::milliseconds WaitUnderWay() const {
    return Waiting() ? Timer.intervalAsDuration() : std::chrono::milliseconds(0);
  }

 private:
  void Elapsed();

  QTimer Timer;
  std::coroutine_handle<> Step;
  int Holds = 0;
  bool Due = false;
};

}  // namespace landlord
