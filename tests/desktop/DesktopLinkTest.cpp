// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/DesktopLink.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include "desktop/TempHome.h"

namespace landlord {
namespace {

using testing::HasProgram;
using testing::RunProgram;

// Checks the launcher file that DesktopLink writes: its name, text and mode, how outside programs
// read it, and the empty path returned when nothing can be written. Tests build a link with Link,
// write it to a folder and look at what lies on disk afterwards. The desktop folder does not exist
// until MakeDesktop is called, so tests that expect a written entry call it first. The tests that
// rest wholly on an outside program skip themselves where it is not installed.
class DesktopLinkTest : public testing::TempHome {
 protected:
  // Touches no file, so the target need not exist. The working folder is cut from the target:
  // /usr/games/landlord gives /usr/games.
  DesktopLink Link(const QString& target) const {
    DesktopLink link;
    link.Name = QStringLiteral("欢乐牌局");
    link.Description = QStringLiteral("欢乐牌局 1.0");
    link.Target = target;
    link.WorkingFolder = QFileInfo(target).absolutePath();
    link.Icon = QStringLiteral("landlord");
    return link;
  }
  // A shell script at path that leaves a file beside itself when it runs.
  static void WriteProbeProgram(const QString& path) {
    // A failed ASSERT leaves this helper only; the calling test is marked failed but runs on.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script finds its folder through $0, quoted because that folder may hold blanks or
    // quotes.
    file.write("#!/bin/sh\n: > \"$(dirname \"$0\")/ran\"\n");
    file.close();
    // A newly written file has no execute bit, and without one the launcher could not start it.
    ASSERT_TRUE(QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  }
  static int Mode(const QString& path) {
    struct stat info {};
    // The mask drops the file type bits, so a regular file with rwxr-xr-x compares equal to 0755.
    // The -1 for a failed stat matches no mode.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777)
                                                                   : -1;
  }
};

// Folder names that break naive quoting, each under the temporary home.
const char16_t* const AwkwardFolders[] = {
    u"my games", u"say \"hi\"", u"back\\slash", u"$HOME", u"100% sure", u"`id`", u"it's (mine) & yours; #1",
    u"a=b",      u"游戏 目录",
};

TEST_F(DesktopLinkTest, WritesAValidExecutableEntryForAwkwardProgramPaths) {
  if (!HasProgram(QStringLiteral("desktop-file-validate"))) GTEST_SKIP() << "desktop-file-validate missing";
  MakeDesktop();
  // The title stays the same in every turn, so each entry after the first replaces the one before
  // it under the same name.
  for (const char16_t* folder : AwkwardFolders) {
    const QString target = Home() + u'/' + QString::fromUtf16(folder) + QStringLiteral("/landlord");
    const QString path = Link(target).Write(Desktop());
    ASSERT_EQ(path, Desktop() + QStringLiteral("/欢乐牌局.desktop"));
    QString output;
    EXPECT_EQ(RunProgram(QStringLiteral("desktop-file-validate"), {path}, &output), 0)
        << output.toStdString();
    // A warning may come with exit code 0, so the validator must also stay silent.
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();
    EXPECT_EQ(Mode(path), 0755);
  }
}

TEST_F(DesktopLinkTest, DesktopLauncherRunsTheProgramAtAnAwkwardPath) {
  // gio launches entries as desktops do: the real reader of the quoting.
  if (!HasProgram(QStringLiteral("gio"))) GTEST_SKIP() << "gio missing";
  MakeDesktop();
  for (const char16_t* folder : AwkwardFolders) {
    const QString target =
        Home() + QStringLiteral("/bin/") + QString::fromUtf16(folder) + QStringLiteral("/landlord");
    WriteProbeProgram(target);
    const DesktopLink link = Link(target);
    const QString entry = link.Write(Desktop());
    ASSERT_FALSE(entry.isEmpty());
    QString output;
    ASSERT_EQ(RunProgram(QStringLiteral("gio"), {QStringLiteral("launch"), entry}, &output), 0)
        << output.toStdString() << link.EntryText().toStdString();
    // Each folder has its own proof file, so a run from an earlier turn cannot pass for this one.
    const QString proof = QFileInfo(target).absolutePath() + QStringLiteral("/ran");
    // The program may still be starting when gio returns, so its file is polled for up to ten
    // seconds.
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(proof) && !deadline.hasExpired())
      QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(proof)) << QString::fromUtf16(folder).toStdString();
  }
}

TEST_F(DesktopLinkTest, ReplacesAnExistingEntryWhole) {
  MakeDesktop();
  const QString path = Desktop() + QStringLiteral("/欢乐牌局.desktop");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Far longer than the new entry: writing over it without cutting it off would leave a tail of
    // x and fail the comparison below.
    old.write(QByteArray(10000, 'x'));
  }
  // With the old file at 0600, the 0755 expected at the end has to come from Write and not from
  // the file it replaces.
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  const DesktopLink link = Link(QStringLiteral("/usr/games/landlord"));
  ASSERT_EQ(link.Write(Desktop()), path);
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), link.EntryText());
  EXPECT_EQ(Mode(path), 0755);
}

TEST_F(DesktopLinkTest, MissingOrUnwritableFolderWritesNothing) {
  const DesktopLink link = Link(QStringLiteral("/usr/games/landlord"));
  EXPECT_EQ(link.Write(Desktop()), QString());  // missing
  EXPECT_FALSE(QFileInfo::exists(Desktop()));
  EXPECT_EQ(link.Write(QString()), QString());
  // /proc refuses new files even to root, unlike a folder merely without write permission.
  EXPECT_EQ(link.Write(QStringLiteral("/proc")), QString());
  // A folder standing where the entry would go cannot be replaced by it.
  ASSERT_TRUE(QDir().mkpath(Desktop() + QStringLiteral("/欢乐牌局.desktop")));
  EXPECT_EQ(link.Write(Desktop()), QString());
}

TEST_F(DesktopLinkTest, TitleWithPathSeparatorsStaysInTheFolder) {
  MakeDesktop();
  DesktopLink link = Link(QStringLiteral("/usr/games/landlord"));
  link.Name = QStringLiteral("../../escaped");
  const QString path = link.Write(Desktop());
  EXPECT_EQ(QFileInfo(path).absolutePath(), Desktop());
  // One listed file with the returned name also shows that no second file was left beside it.
  EXPECT_EQ(QDir(Desktop()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
  // Only the file name is altered; the title shown to the user keeps its slashes.
  EXPECT_TRUE(link.EntryText().contains("\nName=../../escaped\n"));
}

}  // namespace
}  // namespace landlord
