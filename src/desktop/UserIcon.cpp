// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/UserIcon.h"

#include <QDir>
#include <QPixmap>
#include <QSaveFile>

#include "desktop/XdgFolders.h"

namespace landlord {

namespace {

// Large enough for launchers on high-density screens, small enough to stay a few kilobytes.
constexpr int LargestIconSide = 128;

}  // namespace

QString WriteUserIcon(const QIcon& icon) {
  if (icon.isNull() || DataHome().isEmpty()) return {};
  const QPixmap pixmap = icon.pixmap(QSize(LargestIconSide, LargestIconSide));
  if (pixmap.isNull()) return {};
  const QString size = QStringLiteral("%1x%2").arg(pixmap.width()).arg(pixmap.height());
  const QString folder = DataHome() + QStringLiteral("/icons/hicolor/") + size + QStringLiteral("/apps");
  if (!QDir().mkpath(folder)) return {};
  QSaveFile file(folder + u'/' + QString::fromLatin1(ProgramIconName) + QStringLiteral(".png"));
  if (!file.open(QIODevice::WriteOnly) || !pixmap.save(&file, "PNG") || !file.commit()) return {};
  return file.fileName();
}

}  // namespace landlord
