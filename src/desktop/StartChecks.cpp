// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/StartChecks.h"

#include <unistd.h>

#include <QFileInfo>
#include <QFontMetrics>
#include <QStringList>
#include <cstdio>

#include <QList>

namespace landlord {

namespace {

// The socket a Wayland client connects to when WAYLAND_DISPLAY is not set.
constexpr auto DefaultWaylandSocket = "wayland-0";

bool WaylandReachable() {
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + u'/' + QString::fromLatin1(DefaultWaylandSocket));
}

bool Reachable(const QString& platform) {
  if (platform == u"xcb") return !qEnvironmentVariableIsEmpty("DISPLAY");
  if (platform.startsWith(u"wayland")) return WaylandReachable();
  return true;
}

// What Qt said while the application object was being made, held back until the start is known to
// have worked.
struct HeldMessage {
  QtMsgType Type;
  QByteArray Category;
  QString Text;
};
QList<HeldMessage> HeldMessages;
QtMessageHandler PreviousHandler = nullptr;

// Qt's fatal message of a failed platform start comes after the warning that says why (a display
// that does not answer, say): the first such warning is the reason given.
void WatchStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    HeldMessages.append({type, QByteArray(context.category), message});
    return;
  }
  QString reason = message.section(u'\n', 0, 0);
  for (const HeldMessage& held : HeldMessages) {
    if (held.Type == QtWarningMsg || held.Type == QtCriticalMsg) {
      reason = held.Text.section(u'\n', 0, 0);
      break;
    }
  }
  std::fprintf(stderr, "landlord: cannot open a window: %s\n", reason.toLocal8Bit().constData());
  std::fflush(stderr);
  ::_exit(1);
}

}  // namespace

QString MissingDisplayReason() {
  const QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (chosen.isEmpty()) {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || WaylandReachable()) return {};
    return QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  // A list is tried in order; one name with its options ("xcb:opt") counts by its name.
  for (const QString& entry : chosen.split(u';', Qt::SkipEmptyParts)) {
    if (Reachable(entry.section(u':', 0, 0).trimmed())) return {};
  }
  return QStringLiteral("no display for QT_QPA_PLATFORM=%1: neither DISPLAY nor WAYLAND_DISPLAY is set")
      .arg(chosen);
}

void BeginStartWatch() {
  HeldMessages.clear();
  PreviousHandler = qInstallMessageHandler(WatchStart);
}

void EndStartWatch() {
  qInstallMessageHandler(PreviousHandler);
  // The messages of a start that went well go out as Qt would have put them.
  for (const HeldMessage& held : std::as_const(HeldMessages)) {
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     held.Category.isEmpty() ? nullptr : held.Category.constData());
    if (PreviousHandler) PreviousHandler(held.Type, context, held.Text);
  }
  HeldMessages.clear();
}

bool CanDraw(const QFont& font, QStringView text) {
  const QFontMetrics metrics(font);
  for (const char32_t c : text.toUcs4()) {
    if (!metrics.inFontUcs4(c)) return false;
  }
  return true;
}

QString FontProblem(const QList<QFont>& fonts) {
  const QString sample = QString::fromUtf16(ChineseSample);
  bool drawn = true;
  for (const QFont& font : fonts)
    drawn = drawn && CanDraw(font, sample);
  if (drawn) return {};
  return QStringLiteral(
      "landlord: no installed font can draw the game's Chinese texts; install the Debian packages "
      "fonts-arphic-uming and fonts-arphic-ukai");
}

}  // namespace landlord
