// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/GameStateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "desktop/SafeFileWrite.h"
#include "desktop/XdgFolders.h"

namespace landlord {
namespace {

// Only the owner may read or write the file.
constexpr mode_t kStateFileMode = 0600;
// A saved game is a few hundred bytes; anything far larger is not one.
constexpr qint64 kLargestStateFile = 1 << 20;

}  // namespace

QString GameStateFile::DefaultPath() {
  const QString folder = StateHome();
  return folder.isEmpty() ? QString() : folder + QStringLiteral("/landlord/game");
}

// The caller can tell two cases apart: no value means there is nothing to resume, while empty
// bytes mean that a file exists but could not be opened.
std::optional<QByteArray> GameStateFile::Read() const {
  if (Path.isEmpty() || !QFileInfo::exists(Path)) return std::nullopt;
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  // At most 1048576 bytes are read, so a larger file comes back cut off at that length.
  return file.read(kLargestStateFile);
}

bool GameStateFile::Write(const QByteArray& text) const {
  // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
  // stops the write.
  if (Path.isEmpty() || !QDir().mkpath(QFileInfo(Path).absolutePath())) return false;
  return SafeWriteFile(Path, text, kStateFileMode) == SafeWriteResult::swWritten;
}

bool GameStateFile::SetAside() const {
  // QFile::rename does not overwrite, so an older set-aside file has to go first or the rename
  // would fail.
  QFile::remove(SetAsidePath());
  if (QFile::rename(Path, SetAsidePath())) return true;
  // If the file cannot be renamed it is deleted, so that the next start does not meet the same
  // unusable state again.
  QFile::remove(Path);
  return false;
}

void GameStateFile::Remove() const {
  if (!Path.isEmpty()) QFile::remove(Path);
}

}  // namespace landlord
