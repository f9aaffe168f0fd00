// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/XdgFolders.h"

#include <gtest/gtest.h>

#include "desktop/TempHome.h"

namespace landlord {
namespace {

TEST(ParseDesktopDirTest, AcceptsTheTwoAllowedFormsOnly) {
  const QString home = QStringLiteral("/home/u");
  // A value must be quoted and either absolute or start with $HOME as a whole word, so
  // "$HOMEWORK/x" gives nothing. The last valid line wins: old followed by new gives /home/u/new.
  // Leading blanks are allowed, a closing slash is dropped, and \" and \$ lose their backslash.
  const std::pair<const char*, QString> cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/桌面\"\n", QStringLiteral("/home/u/桌面")},
      {"# comment\nXDG_DOWNLOAD_DIR=\"$HOME/dl\"\nXDG_DESKTOP_DIR=\"/srv/desk/\"\n",
       QStringLiteral("/srv/desk")},
      {"XDG_DESKTOP_DIR=\"$HOME/My \\\"Desk\\\" \\$x\"", QStringLiteral("/home/u/My \"Desk\" $x")},
      {"XDG_DESKTOP_DIR=\"$HOME\"", QStringLiteral("/home/u")},
      {"  XDG_DESKTOP_DIR=\"$HOME/old\"\nXDG_DESKTOP_DIR=\"$HOME/new\"", QStringLiteral("/home/u/new")},
      {"#XDG_DESKTOP_DIR=\"$HOME/off\"", QString()},
      {"XDG_DESKTOP_DIR=$HOME/unquoted", QString()},
      {"XDG_DESKTOP_DIR=\"relative\"", QString()},
      {"XDG_DESKTOP_DIR=\"$HOMEWORK/x\"", QString()},
      {"XDG_DESKTOP_DIR_X=\"/x\"", QString()},
      {"", QString()},
  };
  for (const auto& [text, folder] : cases) {
    EXPECT_EQ(ParseDesktopDir(QString::fromUtf8(text), home), folder) << text;
  }
}

using DesktopFolderTest = testing::TempHome;

TEST_F(DesktopFolderTest, FollowsUserDirsFallsBackToDesktopAndHonoursSwitchingOff) {
  EXPECT_EQ(DesktopFolder(), Desktop());  // no user-dirs.dirs
  WriteUserDirs("XDG_DESKTOP_DIR=\"$HOME/桌面\"\n");
  EXPECT_EQ(DesktopFolder(), Home() + QStringLiteral("/桌面"));
  // Each call truncates the file and so replaces the previous setting. An invalid value counts as
  // no setting and falls back to Desktop.
  WriteUserDirs("XDG_DESKTOP_DIR=\"bogus\"\n");
  EXPECT_EQ(DesktopFolder(), Desktop());
  // Naming the home folder itself means that there is no desktop folder, so the answer is empty
  // and not the fallback.
  WriteUserDirs("XDG_DESKTOP_DIR=\"$HOME/\"\n");
  EXPECT_EQ(DesktopFolder(), QString());
  // Without HOME neither the setting nor the fallback has a base to build on. TearDown puts the
  // variable back.
  qunsetenv("HOME");
  EXPECT_EQ(DesktopFolder(), QString());
}

TEST_F(DesktopFolderTest, BaseFoldersIgnoreRelativeValues) {
  EXPECT_EQ(ConfigHome(), Home() + QStringLiteral("/.config"));
  // The three values cover a relative path with a slash, an empty value and a bare word; each
  // gives the default under HOME, as if unset.
  qputenv("XDG_CONFIG_HOME", "relative/conf");
  qputenv("XDG_DATA_HOME", "");
  qputenv("XDG_STATE_HOME", "state");
  EXPECT_EQ(ConfigHome(), Home() + QStringLiteral("/.config"));
  EXPECT_EQ(DataHome(), Home() + QStringLiteral("/.local/share"));
  EXPECT_EQ(StateHome(), Home() + QStringLiteral("/.local/state"));
  // The absolute counterpart, which shows that the variable is read at each call and that its
  // closing slash is dropped.
  qputenv("XDG_STATE_HOME", "/var/tmp/state/");
  EXPECT_EQ(StateHome(), QStringLiteral("/var/tmp/state"));
}

}  // namespace
}  // namespace landlord
