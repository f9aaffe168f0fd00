// SPDX-License-Identifier: GPL-3.0-or-later
// GameStateFile: where the game in progress is kept between runs, $XDG_STATE_HOME/landlord/game.
//
// The text is the core's (GameSave); this file only stores it. Every write replaces the file whole
// through SafeWriteFile, so a crash or a full disk leaves the last good state or the new one, never a
// mix. A file that cannot be taken up again is set aside beside it with a ".bad" suffix (an older one
// of that name is replaced), so that it is kept for a person to look at and never read again.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace landlord {

class GameStateFile {
 public:
  // The file in the user's state folder; empty when there is no home folder.
  static QString DefaultPath();

  explicit GameStateFile(QString path) : Path(std::move(path)) {}

  const QString& FilePath() const { return Path; }
  QString SetAsidePath() const { return Path + QStringLiteral(".bad"); }
  // The file's bytes; none when there is no file. An unreadable file gives empty bytes.
  std::optional<QByteArray> Read() const;
  bool Write(const QByteArray& text) const;
  // Renames the file to SetAsidePath; false when that failed (the file is then removed).
  bool SetAside() const;
  void Remove() const;

 private:
  QString Path;
};

}  // namespace landlord
