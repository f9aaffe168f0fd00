// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/UserIcon.h"

#include <QBuffer>
#include <QDir>
#include <QPixmap>

#include "desktop/SafeFileWrite.h"
#include "desktop/XdgFolders.h"

namespace landlord {

namespace {

// Large enough for launchers on high-density screens, small enough to stay a few kilobytes.
constexpr int LargestIconSide = 128;
// rw-r--r--, as icon themes are.
constexpr mode_t IconMode = 0644;

}  // namespace

QString WriteUserIcon(const QIcon& icon) {
  if (icon.isNull() || DataHome().isEmpty()) return {};
  const QPixmap pixmap = icon.pixmap(QSize(LargestIconSide, LargestIconSide));
  if (pixmap.isNull()) return {};
  const QString size = QStringLiteral("%1x%2").arg(pixmap.width()).arg(pixmap.height());
  const QString folder = DataHome() + QStringLiteral("/icons/hicolor/") + size + QStringLiteral("/apps");
  if (!QDir().mkpath(folder)) return {};
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !pixmap.save(&buffer, "PNG")) return {};
  const QString path = folder + u'/' + QString::fromLatin1(ProgramIconName) + QStringLiteral(".png");
  return SafeWriteFile(path, png, IconMode) == SafeWriteResult::swWritten ? path : QString();
}

}  // namespace landlord
