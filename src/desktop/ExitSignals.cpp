// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ExitSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace landlord {

namespace {

constexpr std::array<int, 3> CaughtSignals = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the event loop.
int Pair[2] = {-1, -1};

extern "C" void OnSignal(int signal) {
  // The signal may land between a failed call and its check of errno, which the write could
  // overwrite.
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t ignored = ::write(Pair[0], &number, 1);
  errno = saved;
}

void SetHandlers(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // System calls that can be restarted resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (const int signal : CaughtSignals)
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

ExitSignals::ExitSignals(QObject* parent) : QObject(parent) {
  // A second instance returns here without a Notifier, so its destructor leaves the first one's
  // sockets and handlers alone.
  if (Pair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Pair) != 0) return;
  Notifier = new QSocketNotifier(Pair[1], QSocketNotifier::Read, this);
  connect(Notifier, &QSocketNotifier::activated, this, &ExitSignals::Received);
  // Comes last, because OnSignal needs the open pair.
  SetHandlers(OnSignal);
}

ExitSignals::~ExitSignals() {
  if (!Notifier) return;
  // The handlers go before the sockets close, so no later signal writes to a closed descriptor.
  SetHandlers(SIG_DFL);
  delete Notifier;
  ::close(Pair[0]);
  ::close(Pair[1]);
  Pair[0] = Pair[1] = -1;
}

void ExitSignals::Received() {
  unsigned char number = 0;
  if (::read(Pair[1], &number, 1) != 1) return;
  SetHandlers(SIG_DFL);
  // Further bytes already queued stay unread, which keeps ExitRequested to one emission.
  Notifier->setEnabled(false);
  emit ExitRequested(number);
}

}  // namespace landlord
