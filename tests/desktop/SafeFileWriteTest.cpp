// SPDX-License-Identifier: GPL-3.0-or-later
// Files the program writes outside its settings never go through what stands at their names.
#include "desktop/SafeFileWrite.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPixmap>
#include <functional>

#include "desktop/DesktopLink.h"
#include "desktop/TempHome.h"
#include "desktop/UserIcon.h"

namespace landlord {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Uses lstat, so a link reports itself and not what it points at. The result holds the type bits
// as well as the permissions, so one comparison with S_IFREG | 0644 also proves that the name is a
// regular file; -1 means nothing stands there.
int Mode(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode) : -1;
}

// The marker text keeps a file that cannot be opened apart from an empty one.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// What a planted name points at, and how to tell that it was left exactly as it was.
class PlantedName {
 public:
  // The values double as indexes into the texts in Name() and as the number in each kind's target
  // folder, so a new kind needs its text at the same position and an entry in Kinds.
  enum Kind { LinkToFile, DanglingLink, LinkToFolder, Folder, Pipe };
  static constexpr Kind Kinds[] = {LinkToFile, DanglingLink, LinkToFolder, Folder, Pipe};

  // Plants kind at path; the link targets live in elsewhere, outside the folder being written.
  PlantedName(Kind kind, const QString& path, const QString& elsewhere)
      : Path(path), Target(elsewhere + QStringLiteral("/target")) {
    // Both parent folders come first, because mkfifo and symlink do not create missing ones.
    QDir().mkpath(elsewhere);
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path), target = QFile::encodeName(Target);
    switch (kind) {
      case LinkToFile: {
        QFile file(Target);
        file.open(QIODevice::WriteOnly);
        file.write(Precious);
        file.close();
        ::chmod(target.constData(), 0600);
        break;
      }
      case LinkToFolder:
        QDir().mkpath(Target);
        break;
      case Folder:
        QDir().mkpath(path);
        break;
      case Pipe:
        ::mkfifo(name.constData(), 0600);
        break;
      // Nothing is made at the target, so its mode reads -1. A write that followed the link would
      // create the file and change State().
      case DanglingLink:
        break;
    }
    // A folder or a pipe stands at the path itself; the other three kinds need the link that leads
    // to their target.
    if (kind == LinkToFile || kind == DanglingLink || kind == LinkToFolder)
      ::symlink(target.constData(), name.constData());
    // Taken last, once everything is planted, or the planting itself would count as a change.
    Before = State();
  }
  static const char* Name(Kind kind) {
    static const char* const names[] = {"link to a file", "dangling link", "link to a folder", "folder",
                                        "pipe"};
    return names[kind];
  }
  // The name's own type and link text, the target's type, contents and mode, the folder's entries.
  QString State() const {
    // Listing the whole parent folder also catches a temporary file left beside the name. Hidden
    // brings in dot names, and System brings in pipes and dangling links, which QDir otherwise
    // leaves out.
    const QString folder = QFileInfo(Path).path();
    return QStringLiteral("%1 %2 | %3 %4 | %5 | %6")
        .arg(Mode(Path))
        .arg(QFileInfo(Path).symLinkTarget())
        .arg(Mode(Target))
        .arg(QString::fromUtf8(QFileInfo(Target).isFile() ? Contents(Target) : QByteArray()))
        .arg(QDir(QFileInfo(Target).isDir() ? Target : QString())
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                 .join(u','))
        .arg(QDir(folder)
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System)
                 .join(u','));
  }
  bool Untouched() const { return State() == Before; }
  QString Before;

 private:
  static constexpr char Precious[] = "precious contents\n";
  QString Path;
  QString Target;
};

class SafeFileWriteTest : public testing::TempHome {
 protected:
  // Runs write with each kind planted at path: refused, reported in one line, left as it was.
  void ExpectRefusedEveryKind(const QString& path, const std::function<QString()>& write) {
    for (const PlantedName::Kind kind : PlantedName::Kinds) {
      SCOPED_TRACE(PlantedName::Name(kind));
      const QString elsewhere = Home() + QStringLiteral("/elsewhere/%1").arg(kind);
      const PlantedName planted(kind, path, elsewhere);
      // Only the write runs while stderr is captured, so the line counted below can come from
      // nothing else.
      CaptureStderr();
      EXPECT_EQ(write(), QString());
      const std::string report = GetCapturedStderr();
      EXPECT_TRUE(planted.Untouched()) << planted.Before.toStdString() << "\n"
                                       << planted.State().toStdString();
      EXPECT_NE(report.find(QFile::encodeName(path).toStdString()), std::string::npos) << report;
      EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
      // The name has to be free before the next kind is planted. unlink removes a link or a pipe
      // but fails on a folder, which rmdir then takes; whichever call does not fit simply fails.
      QDir(Home() + QStringLiteral("/elsewhere")).removeRecursively();
      ::unlink(QFile::encodeName(path).constData());
      ::rmdir(QFile::encodeName(path).constData());
    }
  }
  // An icon made from a single pixmap offers just that size, so the side decides which size folder
  // is written.
  static QIcon IconOfSide(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
  }
};

TEST_F(SafeFileWriteTest, LauncherNameTakenByALinkFolderOrPipeIsLeftAlone) {
  MakeDesktop();
  DesktopLink link;
  link.Name = QStringLiteral("欢乐牌局");
  link.Target = QStringLiteral("/usr/games/landlord");
  ExpectRefusedEveryKind(Desktop() + QStringLiteral("/欢乐牌局.desktop"), [&] {
    // Starts at the opposite value, so the check below passes only if Write really sets the
    // result.
    SafeWriteResult result = SafeWriteResult::swWritten;
    const QString path = link.Write(Desktop(), &result);
    EXPECT_EQ(result, SafeWriteResult::swRefused);
    return path;
  });
}

TEST_F(SafeFileWriteTest, IconNameTakenByALinkFolderOrPipeIsLeftAloneAtEverySize) {
  for (const int side : {16, 22, 24, 32, 48, 64, 128}) {
    SCOPED_TRACE(side);
    // One arg() call fills both %1 places: side 16 gives 16x16.
    const QString path =
        Home() + QStringLiteral("/.local/share/icons/hicolor/%1x%1/apps/landlord.png").arg(side);
    ExpectRefusedEveryKind(path, [side] { return WriteUserIcon(IconOfSide(side)); });
    // Once the name is free again the icon is written there, as a file of its own.
    EXPECT_EQ(WriteUserIcon(IconOfSide(side)), path);
    EXPECT_EQ(Mode(path), S_IFREG | 0644);
  }
}

TEST_F(SafeFileWriteTest, WritesTheModeBeforeTheNameAndLeavesNoTemporaryFile) {
  MakeDesktop();
  const QString path = Desktop() + QStringLiteral("/entry.desktop");
  // Non-blocking, so that with no event queued the read below returns -1 and the test fails
  // instead of hanging.
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // The folder is watched, not the file, which does not exist yet; events for its entries carry
  // the entry's name.
  ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(Desktop()).constData(),
                                IN_ATTRIB | IN_MOVED_TO | IN_CREATE),
            0);
  ::umask(077);
  // With the umask at 077, a mode merely passed when creating the file would end as 0755 & ~077 =
  // 0700. Finding 0755 afterwards shows that the mode was set explicitly.
  EXPECT_EQ(SafeWriteFile(path, "[Desktop Entry]\n", 0755), SafeWriteResult::swWritten);
  ::umask(022);
  EXPECT_EQ(Mode(path), S_IFREG | 0755);
  EXPECT_EQ(Contents(path), "[Desktop Entry]\n");
  EXPECT_EQ(QDir(Desktop()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{"entry.desktop"});
  // The kernel queued every event while the calls ran: the final name appears by a rename and its
  // mode is never changed after it has the name.
  alignas(inotify_event) char buffer[4096];
  const ssize_t length = ::read(watch, buffer, sizeof buffer);
  ::close(watch);
  ASSERT_GT(length, 0);
  bool renamedIn = false;
  // Events vary in length: a fixed header, then len bytes of name padded with nulls, or none for
  // an event on the folder itself. "entry.desktop" takes 13 bytes and a null, padded to 16, so
  // with the 16-byte header the next event starts 32 bytes on.
  for (ssize_t at = 0; at < length;) {
    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
    const bool finalName = event->len > 0 && QByteArray(event->name) == "entry.desktop";
    // IN_CREATE on the final name would mean the file was made in place, where a reader could see
    // it half written; IN_ATTRIB would mean its mode changed there. Both are fine on the temporary
    // name, which is not checked.
    EXPECT_FALSE(finalName && (event->mask & (IN_ATTRIB | IN_CREATE))) << std::hex << event->mask;
    renamedIn = renamedIn || (finalName && (event->mask & IN_MOVED_TO));
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  EXPECT_TRUE(renamedIn);
}

TEST_F(SafeFileWriteTest, UnwritableOrMissingFolderFailsWithoutAReport) {
  CaptureStderr();
  // /proc takes no new files, even from root, and the second path lacks its parent folder. Neither
  // has anything standing at the name, so the result is swFailed and not swRefused, and stderr
  // stays empty.
  EXPECT_EQ(SafeWriteFile(QStringLiteral("/proc/landlord-test.desktop"), "x", 0644),
            SafeWriteResult::swFailed);
  EXPECT_EQ(SafeWriteFile(Home() + QStringLiteral("/missing/x.png"), "x", 0644), SafeWriteResult::swFailed);
  EXPECT_EQ(GetCapturedStderr(), "");
}

}  // namespace
}  // namespace landlord
