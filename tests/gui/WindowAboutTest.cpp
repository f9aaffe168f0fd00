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

#include "window/AboutForm.h"
#include "window/DisplayTexts.h"
#include "window/SoftLabel.h"

namespace landlord {
namespace {

class TUrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Opened;

 public slots:
  void Open(const QUrl& url) { Opened.append(url); }
};

class AboutFormTest : public ::testing::Test {
 protected:
  AboutFormTest() {
    for (const char* scheme : {"https", "mailto"})
      QDesktopServices::setUrlHandler(scheme, &Recorder, "Open");
  }
  ~AboutFormTest() override {
    for (const char* scheme : {"https", "mailto"})
      QDesktopServices::unsetUrlHandler(scheme);
  }

  static void Hover(TSoftLabel* label) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(label, &enter);
  }

  // The main window fills the texts in before any about window is made.
  struct TDecoded {
    TDecoded() { DecodeDisplayTexts(); }
  } Decoded;
  TUrlRecorder Recorder;
  TAboutForm Form{QPixmap()};
};

TEST_F(AboutFormTest, ShowsTheProgramTexts) {
  const TDisplayTexts& texts = DisplayTexts();
  EXPECT_EQ(Form.windowTitle(), QString::fromStdString("关于《" + texts.CaptionText + "》"));
  EXPECT_EQ(Form.size(), QSize(354, 253));
  EXPECT_EQ(Form.Label1->text().toStdString(), texts.CaptionText);
  EXPECT_EQ(Form.Label2->text().toStdString(), texts.VersionText);
  EXPECT_EQ(Form.Label3->text().toStdString(),
            texts.CreditText + "，按 GPL-3.0 或更高版本发布 [2026]");
  EXPECT_EQ(Form.Label7->text().toStdString(), texts.StatusText);
  EXPECT_EQ(Form.Button1->text(), QStringLiteral("确  定"));
  const QStringList lines = Form.Memo1->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), kAboutLineCount);
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_TRUE(lines[4].isEmpty());
  EXPECT_TRUE(Form.Memo1->isReadOnly());
}

TEST_F(AboutFormTest, LinksOpenTheirAddressOnlyUnderTheHandCursor) {
  QTest::mouseClick(Form.HomePage, Qt::LeftButton);
  QTest::mouseClick(Form.Email, Qt::LeftButton);
  EXPECT_TRUE(Recorder.Opened.isEmpty());

  Hover(Form.HomePage);
  EXPECT_EQ(Form.HomePage->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(Form.HomePage->font().underline());
  QTest::mouseClick(Form.HomePage, Qt::LeftButton);
  Hover(Form.Email);
  QTest::mouseClick(Form.Email, Qt::LeftButton);
  ASSERT_EQ(Recorder.Opened.size(), 2);
  EXPECT_EQ(Recorder.Opened[0], QUrl(QString::fromStdString(DisplayTexts().HomePageText)));
  EXPECT_EQ(Recorder.Opened[1], QUrl(QString::fromStdString("mailto:" + DisplayTexts().EmailText)));

  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(Form.Email, &leave);
  EXPECT_FALSE(Form.Email->font().underline());
  QTest::mouseClick(Form.Email, Qt::LeftButton);
  EXPECT_EQ(Recorder.Opened.size(), 2);
}

TEST_F(AboutFormTest, TheTextBoxPassesTheFocusOnAndEnterCloses) {
  Form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
  Form.Memo1->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), Form.Button1);
  Form.hide();

  QTimer::singleShot(0, &Form, [this] { QTest::keyClick(&Form, Qt::Key_Return); });
  EXPECT_EQ(Form.exec(), QDialog::Accepted);
}

}  // namespace
}  // namespace landlord

#include "WindowAboutTest.moc"
