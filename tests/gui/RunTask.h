// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a task of the game on the desktop's event loop until it ends, as the program would.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "rules/Task.h"

namespace landlord {

// Starts the task (unless it was started) and runs the event loop until it has ended; false when it
// had not after TimeoutMs.
template <typename T>
bool RunUntilDone(Task<T>& task, int timeoutMs = 20000) {
  if (!task.Valid()) return true;
  if (!task.WasStarted()) task.Start();
  QElapsedTimer clock;
  clock.start();
  while (!task.Done() && clock.elapsed() < timeoutMs)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return task.Done();
}

template <typename T>
bool RunUntilDone(Task<T>&& task, int timeoutMs = 20000) {
  return RunUntilDone(task, timeoutMs);
}

}  // namespace landlord
