// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/SafeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>

namespace landlord {

namespace {

// Names tried for the temporary file before giving up (each one taken means a collision).
constexpr int TemporaryNameTries = 16;

const char* KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  return "a special file";
}

void ReportRefusal(const QString& path, mode_t mode) {
  std::fprintf(stderr, "landlord: not writing %s: %s stands there\n", QFile::encodeName(path).constData(),
               KindOf(mode));
}

bool WriteAll(int fd, const QByteArray& data) {
  const char* next = data.constData();
  qsizetype left = data.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    next += written;
    left -= written;
  }
  return true;
}

// A new file ".<name>.<random>" in the destination's folder; its descriptor and name, or -1.
int CreateTemporary(const QString& path, QByteArray* name) {
  const QFileInfo info(path);
  for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
    const QString stem = QStringLiteral(".%1.%2")
                             .arg(info.fileName())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
    *name = QFile::encodeName(info.path() + u'/' + stem);
    const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Puts the rename itself on the disk; a folder that cannot be opened or flushed changes nothing.
void SyncFolder(const QString& path) {
  const int fd =
      ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

SafeWriteResult SafeWriteFile(const QString& path, const QByteArray& data, mode_t mode) {
  const QByteArray target = QFile::encodeName(path);
  // What stands at the name, the name itself not followed.
  struct stat existing {};
  if (::lstat(target.constData(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) {
      ReportRefusal(path, existing.st_mode);
      return SafeWriteResult::swRefused;
    }
  } else if (errno != ENOENT) {
    return SafeWriteResult::swFailed;
  }
  // The new file, whole, with its mode, on the disk.
  QByteArray temporary;
  const int fd = CreateTemporary(path, &temporary);
  if (fd < 0) return SafeWriteResult::swFailed;
  const bool ready = WriteAll(fd, data) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !ready) {
    ::unlink(temporary.constData());
    return SafeWriteResult::swFailed;
  }
  // Into place. A link planted since the first look is replaced, not followed; a folder makes the
  // rename fail.
  if (::rename(temporary.constData(), target.constData()) != 0) {
    ::unlink(temporary.constData());
    return SafeWriteResult::swFailed;
  }
  SyncFolder(path);
  return SafeWriteResult::swWritten;
}

}  // namespace landlord
