// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FirstRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QLockFile>
#include <QPixmap>
#include <QSettings>
#include <functional>

#include "desktop/DesktopText.h"
#include "desktop/RegistryStrings.h"
#include "desktop/TempHome.h"

namespace landlord {
namespace {

using testing::HasProgram;
using testing::RunProgram;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Runs the first-run check in a temporary home and compares its result with what it leaves there:
// the marker, the launcher on the desktop and the icon file. The marker is the version text in the
// settings, and any text in it ends the check before anything is written. It is also set when
// there is no desktop folder or the launcher's place is taken by a link, but stays unset after a
// failed write, so that a later start tries again. Tests therefore prepare folders, settings and
// environment first, and empty the marker when they want another first run.
class FirstRunTest : public testing::TempHome {
 protected:
  // VersionText serves twice: it is stored as the marker and it ends the launcher's comment line.
  const FirstRunTexts Texts{QStringLiteral("欢乐牌局"), QStringLiteral("1.0 版"),
                            QStringLiteral("\\Software\\Landlord")};
  QString Entry() const { return Desktop() + QStringLiteral("/欢乐牌局.desktop"); }
  // Gives an empty string when nothing is stored, so a missing marker and an empty one look alike
  // here.
  QString Marker() const { return ReadRegString(Texts.RegKeyPath, QStringLiteral("Version")); }
  static QIcon ProgramIcon() {
    // The size decides the icon folder the tests expect, 48x48. A QPixmap also needs the
    // application object that main creates.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::darkGreen);
    return QIcon(pixmap);
  }
  // The value of key in the entry file, as written.
  QString EntryValue(const QString& key) const {
    QFile file(Entry());
    // A missing file gives the same empty value as a missing key, so comparing with a non-empty
    // text catches both.
    if (!file.open(QIODevice::ReadOnly)) return {};
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
      // The equals sign belongs to the match, so asking for Name does not find a line such as
      // Name[zh]=.
      if (line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    }
    return {};
  }
  QStringList HomeEntries() const {
    QStringList found;
    // Hidden is needed to go down into folders such as .local, where a stray launcher would
    // otherwise go unseen.
    for (QDirIterator it(Home(), {QStringLiteral("*.desktop")}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
      found << it.next();
    return found;
  }
};

TEST_F(FirstRunTest, FirstRunWritesTheLauncherThenTheMarker) {
  MakeDesktop();
  EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frShortcutWritten);
  EXPECT_EQ(Marker(), Texts.VersionText);
  ASSERT_TRUE(QFileInfo::exists(Entry()));
  // The launcher points at the running program, which here is the test program itself.
  EXPECT_EQ(EntryValue(QStringLiteral("Exec")), ExecValue(QCoreApplication::applicationFilePath()));
  EXPECT_EQ(EntryValue(QStringLiteral("Path")), QCoreApplication::applicationDirPath());
  EXPECT_EQ(EntryValue(QStringLiteral("Comment")), QStringLiteral("欢乐牌局 1.0 版"));
  // The icon named by the launcher is a picture that exists, in the user's hicolor theme.
  const QString icon = EntryValue(QStringLiteral("Icon"));
  EXPECT_EQ(icon, Home() + QStringLiteral("/.local/share/icons/hicolor/48x48/apps/landlord.png"));
  // An image that is missing or cannot be read has size 0x0, so this also proves that the file is
  // there and is a picture.
  EXPECT_EQ(QImage(icon).size(), QSize(48, 48));
  if (HasProgram(QStringLiteral("desktop-file-validate"))) {
    QString output;
    EXPECT_EQ(RunProgram(QStringLiteral("desktop-file-validate"), {Entry()}, &output), 0)
        << output.toStdString();
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();
  }
}

TEST_F(FirstRunTest, MarkerPresentMeansNothingIsWritten) {
  MakeDesktop();
  // The stored version differs from VersionText on purpose: only the marker's presence counts, and
  // a newer version is no new first run.
  ASSERT_TRUE(WriteRegString(Texts.RegKeyPath, QStringLiteral("Version"), QStringLiteral("0.9")));
  const auto settingsText = [] {
    QFile file(SettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  // Comparing the raw bytes also catches a settings file rewritten with other contents under the
  // same marker.
  const QByteArray before = settingsText();
  EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frNotFirstRun);
  EXPECT_EQ(settingsText(), before);
  EXPECT_TRUE(HomeEntries().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/.local/share/icons")));
}

TEST_F(FirstRunTest, EmptyMarkerCountsAsFirstRunAndReplacesTheOldLauncher) {
  MakeDesktop();
  ASSERT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frShortcutWritten);
  // Cut to three bytes, the old launcher can no longer yield a Type line; finding one below proves
  // that it was written anew.
  QFile(Entry()).resize(3);
  ASSERT_TRUE(WriteRegString(Texts.RegKeyPath, QStringLiteral("Version"), QString()));
  EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frShortcutWritten);
  EXPECT_EQ(EntryValue(QStringLiteral("Type")), QStringLiteral("Application"));
  EXPECT_EQ(Marker(), Texts.VersionText);
}

TEST_F(FirstRunTest, NoDesktopFolderStillSetsTheMarker) {
  // Two ways to have no desktop: the folder is simply missing, or the user's folder list names the
  // home itself, which by the XDG convention switches the desktop folder off.
  const QByteArray userDirs[] = {QByteArray(), QByteArrayLiteral("XDG_DESKTOP_DIR=\"$HOME/\"\n")};
  for (const QByteArray& text : userDirs) {
    if (!text.isEmpty()) WriteUserDirs(text);
    // The first turn sets the marker, so without this the second would end as frNotFirstRun.
    ASSERT_TRUE(WriteRegString(Texts.RegKeyPath, QStringLiteral("Version"), QString()));
    EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frNoDesktopFolder) << text.constData();
    EXPECT_EQ(Marker(), Texts.VersionText);
    // The check must not create the folder it failed to find.
    EXPECT_FALSE(QFileInfo::exists(Desktop()));
    EXPECT_TRUE(HomeEntries().isEmpty());
  }
}

TEST_F(FirstRunTest, UnwritableDesktopLeavesTheMarkerUnsetForALaterStart) {
  // /proc exists and refuses new files even to root.
  WriteUserDirs("XDG_DESKTOP_DIR=\"/proc\"\n");
  EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frShortcutFailed);
  EXPECT_EQ(Marker(), QString());
  // Emptying the list brings back the usual Desktop folder. The second start can then succeed, but
  // only because the first left no marker.
  WriteUserDirs("");
  MakeDesktop();
  EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frShortcutWritten);
}

TEST_F(FirstRunTest, UnwritableIconFolderDoesNotStopTheLauncher) {
  MakeDesktop();
  // Points the icon's folder below /proc, where it cannot be made, while settings and desktop stay
  // writable.
  qputenv("XDG_DATA_HOME", "/proc/landlord-test");
  EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frShortcutWritten);
  EXPECT_EQ(Marker(), Texts.VersionText);
  // Without an icon file of its own the launcher names the installed theme icon.
  EXPECT_EQ(EntryValue(QStringLiteral("Icon")), QStringLiteral("landlord"));
}

TEST_F(FirstRunTest, MarkerThatCannotBeStoredMeansNoLauncherAtAnyStartAndOneLineSaysSo) {
  MakeDesktop();
  // Each entry breaks the settings store in its own way; the loop below repairs it before the next
  // one.
  const std::pair<const char*, std::function<void()>> stores[] = {
      // /proc refuses new folders even to root.
      {"config folder in /proc", [] { qputenv("XDG_CONFIG_HOME", "/proc/landlord-test"); }},
      {"settings file is a folder", [] { ASSERT_TRUE(QDir().mkpath(SettingsFilePath())); }},
      {"read-only config folder",
       [this] {
         ASSERT_TRUE(QDir().mkpath(Home() + QStringLiteral("/.config/landlord")));
         ::chmod(QFile::encodeName(Home() + QStringLiteral("/.config/landlord")).constData(), 0555);
       }},
  };
  for (const auto& [name, breakStore] : stores) {
    SCOPED_TRACE(name);
    // string_view compares the text, where == on two char pointers would compare addresses.
    if (std::string_view(name) == "read-only config folder" && ::geteuid() == 0)
      continue;  // root writes anyway
    breakStore();
    // Without a stored marker every start looks like the first, so the second round shows that
    // repeated starts still write no launcher and report the failure again.
    for (int start = 1; start <= 2; ++start) {
      CaptureStderr();
      EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frMarkerFailed);
      const std::string said = GetCapturedStderr();
      EXPECT_NE(said.find("first-run marker"), std::string::npos) << said;
      // One newline in the captured text means exactly one line was printed.
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    EXPECT_TRUE(HomeEntries().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Home() + QStringLiteral("/.local/share/icons")));
    // Undoes whichever break was made: the variable points home again, the folder gets its write
    // permission back so that its contents can be deleted, and a folder standing in for the
    // settings file goes with the rest.
    qputenv("XDG_CONFIG_HOME", (Home() + QStringLiteral("/.config")).toUtf8());
    ::chmod(QFile::encodeName(Home() + QStringLiteral("/.config/landlord")).constData(), 0755);
    QDir(Home() + QStringLiteral("/.config")).removeRecursively();
  }
}

TEST_F(FirstRunTest, RelativeHomeStillGivesALauncherWithAbsolutePaths) {
  const QString workingFolder = QDir::currentPath();
  // The relative HOME set below is resolved against the working folder, so that has to be the
  // temporary home.
  ASSERT_TRUE(QDir::setCurrent(Home()));
  ASSERT_TRUE(QDir().mkpath(QStringLiteral("user/Desktop")));
  qputenv("HOME", "user");
  // With these two set, the settings and icon folders would not be derived from HOME at all.
  qunsetenv("XDG_CONFIG_HOME");
  qunsetenv("XDG_DATA_HOME");
  const FirstRunResult result = RunFirstRunCheck(Texts, ProgramIcon());
  // Working folder and HOME are put back before the result is checked, so a failing assertion
  // below cannot leave them changed.
  QDir::setCurrent(workingFolder);
  qputenv("HOME", (Home() + QStringLiteral("/user")).toUtf8());
  EXPECT_EQ(result, FirstRunResult::frShortcutWritten);
  const QString entry = Home() + QStringLiteral("/user/Desktop/欢乐牌局.desktop");
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The newlines at both ends make this match the whole line, so a relative icon path would not
  // pass.
  EXPECT_TRUE(file.readAll().contains(
      ("\nIcon=" + Home() + QStringLiteral("/user/.local/share/icons/hicolor/48x48/apps/landlord.png\n"))
          .toUtf8()));
  EXPECT_TRUE(QFileInfo::exists(Home() + QStringLiteral("/user/.config/landlord/landlord.conf")));
  if (HasProgram(QStringLiteral("desktop-file-validate"))) {
    QString output;
    EXPECT_EQ(RunProgram(QStringLiteral("desktop-file-validate"), {entry}, &output), 0)
        << output.toStdString();
  }
}

TEST_F(FirstRunTest, StaleSettingsLockOfAKilledRunIsRemovedAndALiveOneKept) {
  MakeDesktop();
  const QString lockPath = SettingsFilePath() + QStringLiteral(".lock");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(lockPath).path()));
  // A live lock: held by this process through an open QLockFile.
  {
    // The lock is released at the end of this block, which lets the next one take it again.
    QLockFile live(lockPath);
    ASSERT_TRUE(live.tryLock(0));
    EXPECT_FALSE(RemoveStaleSettingsLock());
    EXPECT_TRUE(QFileInfo::exists(lockPath));
  }
  // What a killed run leaves when its pid comes round again (a fresh container starts at the same
  // pid): a lock naming this process, which holds none. Qt would wait 30 seconds for it.
  QByteArray text;
  {
    QLockFile lock(lockPath);
    ASSERT_TRUE(lock.tryLock(0));
    QFile file(lockPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The text is copied while the lock is held, because QLockFile deletes its file on release.
    // Written back afterwards, it names a living process that holds no lock.
    text = file.readAll();
  }
  QFile planted(lockPath);
  ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
  planted.write(text);
  // Closing flushes the text to disk before the check reads the lock file.
  planted.close();
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frShortcutWritten);
  // Ten seconds leaves room for a slow machine yet stays well below Qt's wait of thirty.
  EXPECT_LT(clock.elapsed(), 10000);
  EXPECT_EQ(Marker(), Texts.VersionText);
  EXPECT_FALSE(QFileInfo::exists(lockPath));
}

TEST_F(FirstRunTest, LinkAtTheLauncherNameIsLeftAloneAndTheMarkerSet) {
  MakeDesktop();
  const QByteArray outside = QFile::encodeName(Home() + QStringLiteral("/outside"));
  // The link points at a file that does not exist. QFileInfo::exists follows links and would call
  // the name free, and writing through the link would create the file outside the desktop, which
  // the checks below rule out.
  ASSERT_EQ(::symlink(outside.constData(), QFile::encodeName(Entry()).constData()), 0);
  CaptureStderr();
  EXPECT_EQ(RunFirstRunCheck(Texts, ProgramIcon()), FirstRunResult::frShortcutRefused);
  EXPECT_NE(GetCapturedStderr().find("symbolic link"), std::string::npos);
  EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(outside)));
  EXPECT_TRUE(QFileInfo(Entry()).isSymLink());
  EXPECT_EQ(Marker(), Texts.VersionText);  // not tried again at every start
}

TEST_F(FirstRunTest, MarkerLivesUnderTheKeyPathAsOneGroup) {
  // Written with backslashes at both ends and read back with plain slashes, the path must lead to
  // the same group.
  ASSERT_TRUE(WriteRegString(QStringLiteral("\\Software\\Landlord\\"), QStringLiteral("Version"),
                             QStringLiteral("2")));
  EXPECT_EQ(ReadRegString(QStringLiteral("Software/Landlord"), QStringLiteral("Version")),
            QStringLiteral("2"));
  EXPECT_EQ(ReadRegString(QStringLiteral("\\Software\\Other"), QStringLiteral("Version")), QString());
  // Reading the file directly with QSettings pins the stored key itself, which a matching error in
  // the write and read helpers could otherwise hide.
  EXPECT_EQ(
      QSettings(SettingsFilePath(), QSettings::IniFormat).value(QStringLiteral("Software/Landlord/Version")),
      QStringLiteral("2"));
}

}  // namespace
}  // namespace landlord
