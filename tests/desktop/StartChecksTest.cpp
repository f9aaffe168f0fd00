// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/StartChecks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <array>
#include <csignal>

#include "desktop/ExitSignals.h"

namespace landlord {
namespace {

// Sets the display variables for one case and puts them back afterwards.
class DisplayEnvironment {
 public:
  // Saves each variable before clearing it, so every case starts with none of the four set,
  // whatever desktop the tests run on.
  DisplayEnvironment() {
    for (std::size_t i = 0; i < Names.size(); ++i) {
      Saved[i] = qgetenv(Names[i]);
      qunsetenv(Names[i]);
    }
  }
  ~DisplayEnvironment() {
    for (std::size_t i = 0; i < Names.size(); ++i) {
      // qgetenv gives a null array for an unset variable and an empty one for a variable set to
      // nothing; testing isNull() keeps the two apart when restoring.
      if (Saved[i].isNull())
        qunsetenv(Names[i]);
      else
        qputenv(Names[i], Saved[i]);
    }
  }
  static constexpr std::array<const char*, 4> Names = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                                       "XDG_RUNTIME_DIR"};

 private:
  std::array<QByteArray, 4> Saved;
};

TEST(MissingDisplayReasonTest, NamesTheMissingDisplayOfThePlatformThatWouldStart) {
  QTemporaryDir runtimeWithWayland;
  // A plain folder named wayland-0 stands in for the socket, so the rows using it rely on the name
  // being there, not on a connection.
  ASSERT_TRUE(QDir(runtimeWithWayland.path()).mkpath(QStringLiteral("wayland-0")));
  struct Case {
    const char* platform;  // nullptr: not set
    const char* display;
    const char* wayland;
    bool waylandSocket;  // XDG_RUNTIME_DIR holds wayland-0
    bool reachable;
  };
  // A named platform needs its own display: xcb is unreachable with only WAYLAND_DISPLAY set. In a
  // list such as "wayland;xcb" one reachable entry is enough, and the options after the colon in
  // "xcb:nomitshm" do not change the platform.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, false, false},     {nullptr, ":0", nullptr, false, true},
      {nullptr, nullptr, "wayland-1", false, true},  {nullptr, nullptr, nullptr, true, true},
      {"", nullptr, nullptr, false, false},          {"xcb", nullptr, nullptr, false, false},
      {"xcb", nullptr, "wayland-1", false, false},   {"xcb:nomitshm", ":1", nullptr, false, true},
      {"wayland", ":0", nullptr, false, false},      {"wayland;xcb", ":0", nullptr, false, true},
      {"wayland-egl", nullptr, nullptr, true, true}, {"offscreen", nullptr, nullptr, false, true},
      {"vnc", nullptr, nullptr, false, true},
  };
  for (const Case& c : cases) {
    // Made anew in each pass, so its destructor undoes one case's variables before the next case
    // begins.
    const DisplayEnvironment environment;
    if (c.platform) qputenv("QT_QPA_PLATFORM", c.platform);
    if (c.display) qputenv("DISPLAY", c.display);
    if (c.wayland) qputenv("WAYLAND_DISPLAY", c.wayland);
    if (c.waylandSocket) qputenv("XDG_RUNTIME_DIR", runtimeWithWayland.path().toUtf8());
    EXPECT_EQ(MissingDisplayReason().isEmpty(), c.reachable)
        << (c.platform ? c.platform : "(unset)") << " DISPLAY=" << (c.display ? c.display : "")
        << " WAYLAND_DISPLAY=" << (c.wayland ? c.wayland : "");
  }
}

TEST(ExitSignalsTest, EachSignalBecomesOneRequestFromTheEventLoopThenTheDefaultActionIsBack) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ExitSignals exitSignals;
    // Must be an ASSERT: without the handler in place, raising the signal would end the test
    // process.
    ASSERT_TRUE(exitSignals.Catching());
    QSignalSpy requests(&exitSignals, &ExitSignals::ExitRequested);
    // raise returns only after the handler has run, so a count still at zero shows that the
    // request waits for the event loop, which requests.wait then runs.
    std::raise(signal);
    EXPECT_EQ(requests.count(), 0);  // nothing runs inside the handler
    ASSERT_TRUE(requests.wait(5000));
    EXPECT_EQ(requests.takeFirst().at(0).toInt(), signal);
    // A null new action makes sigaction only read the current one. The object is still alive here,
    // so the default came back with the request and not through the destructor; a second signal
    // would end the process at once.
    struct sigaction now {};
    ::sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
  }
}

}  // namespace
}  // namespace landlord
