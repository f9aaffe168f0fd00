// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: its texts, the links that open only under the hand cursor, the text box that
// hands the focus on, and Enter closing it.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "window/AboutDialog.h"
#include "window/DisplayTexts.h"
#include "window/LinkLabel.h"

namespace landlord {
namespace {

// Takes the place of the browser and the mail program. QDesktopServices calls a handler by its
// slot's name, so Open has to stay a slot of a Q_OBJECT class, and the moc include at the end of
// the file has to stay with it.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Opened;

 public slots:
  void Open(const QUrl& url) { Opened.append(url); }
};

// The member order matters: Decoded fills the display texts first, then Recorder exists, and only
// then is Dialog built. The constructor body runs after all three, so the handlers point at a live
// recorder.
class AboutDialogTest : public ::testing::Test {
 protected:
  AboutDialogTest() {
    for (const char* scheme : {"https", "mailto"})
      QDesktopServices::setUrlHandler(scheme, &Recorder, "Open");
  }
  ~AboutDialogTest() override {
    // URL handlers belong to the whole process. They are dropped in the destructor's body, while
    // Recorder still exists, so that no later link reaches a dead object.
    for (const char* scheme : {"https", "mailto"})
      QDesktopServices::unsetUrlHandler(scheme);
  }

  // The enter event is sent straight to the label, so no real pointer has to move.
  static void Hover(LinkLabel* label) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(label, &enter);
  }

  // The main window fills the texts in before any about window is made.
  struct TextsDecoded {
    TextsDecoded() { DecodeDisplayTexts(); }
  } Decoded;
  UrlRecorder Recorder;
  AboutDialog Dialog{QPixmap()};
};

TEST_F(AboutDialogTest, ShowsTheProgramTexts) {
  const ProgramTexts& texts = DisplayTexts();
  EXPECT_EQ(Dialog.windowTitle(), QString::fromStdString("关于《" + texts.CaptionText + "》"));
  EXPECT_EQ(Dialog.size(), QSize(354, 253));
  EXPECT_EQ(Dialog.captionLabel->text().toStdString(), texts.CaptionText);
  EXPECT_EQ(Dialog.versionLabel->text().toStdString(), texts.VersionText);
  EXPECT_EQ(Dialog.creditLabel->text().toStdString(),
            texts.CreditText + "，按 GPL-3.0 或更高版本发布 [2026]");
  EXPECT_EQ(Dialog.statusLabel->text().toStdString(), texts.StatusText);
  EXPECT_EQ(Dialog.okButton->text(), QStringLiteral("确  定"));
  const QStringList lines = Dialog.textBox->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), kAboutLineCount);
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_TRUE(lines[4].isEmpty());
  EXPECT_TRUE(Dialog.textBox->isReadOnly());
}

TEST_F(AboutDialogTest, LinksOpenTheirAddressOnlyUnderTheHandCursor) {
  // No enter event has reached either link yet, so neither click may open an address.
  QTest::mouseClick(Dialog.homePageLink, Qt::LeftButton);
  QTest::mouseClick(Dialog.emailLink, Qt::LeftButton);
  EXPECT_TRUE(Recorder.Opened.isEmpty());

  Hover(Dialog.homePageLink);
  EXPECT_EQ(Dialog.homePageLink->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(Dialog.homePageLink->font().underline());
  QTest::mouseClick(Dialog.homePageLink, Qt::LeftButton);
  Hover(Dialog.emailLink);
  QTest::mouseClick(Dialog.emailLink, Qt::LeftButton);
  ASSERT_EQ(Recorder.Opened.size(), 2);
  EXPECT_EQ(Recorder.Opened[0], QUrl(QString::fromStdString(DisplayTexts().HomePageText)));
  EXPECT_EQ(Recorder.Opened[1], QUrl(QString::fromStdString("mailto:" + DisplayTexts().EmailText)));

  // Only the e-mail link is left. The click after it must add nothing, so the count stays at the
  // two addresses opened before.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(Dialog.emailLink, &leave);
  EXPECT_FALSE(Dialog.emailLink->font().underline());
  QTest::mouseClick(Dialog.emailLink, Qt::LeftButton);
  EXPECT_EQ(Recorder.Opened.size(), 2);
}

TEST_F(AboutDialogTest, TheTextBoxPassesTheFocusOnAndEnterCloses) {
  Dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
  Dialog.textBox->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), Dialog.okButton);
  Dialog.hide();

  // exec() blocks in its own event loop. The zero timer is set beforehand and fires inside that
  // loop, so Return arrives while the dialog is running.
  QTimer::singleShot(0, &Dialog, [this] { QTest::keyClick(&Dialog, Qt::Key_Return); });
  EXPECT_EQ(Dialog.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace landlord

#include "WindowAboutTest.moc"
