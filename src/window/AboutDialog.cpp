// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AboutDialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "graphics/Fonts.h"
#include "window/DisplayTexts.h"
#include "window/LinkLabel.h"
#include "window/WindowTexts.h"

namespace landlord {

namespace {

// Builds the about window in one pass and afterwards only reacts to clicks and focus changes. The
// constructor sets size and font, then fills the window from top to bottom; the heading step must
// run before the text step, which gives the focus to the button the heading made. Part of the
// strings comes from DisplayTexts, so DecodeDisplayTexts must have run by then or those labels
// stay blank. The widgets are children of the dialog, which deletes them.
constexpr int kFontPixelSize = 12;
constexpr int kTitlePixelSize = 24;
// The seven lines fill the text box without a scroll bar.
constexpr int kTextBoxMargin = 1;
const QColor kTitleColor(Qt::red);
const QColor kTextBoxColor(0xC0, 0xC0, 0xC0);  // silver

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Position is the label's top left corner in the parent's coordinates. The size is measured once,
// from the text and font of that moment, so a later change of either needs another adjustSize.
QLabel* PlacedLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace

AboutDialog::AboutDialog(const QPixmap& logo, QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  // The font comes before the labels: PlacedLabel measures them as they are made, and no layout
  // would correct the sizes later.
  setFont(SongFont(kFontPixelSize));
  setWindowTitle(WindowTexts::AboutTitle());
  CreateHeading(logo);
  CreateAddresses();
  CreateText();
}

void AboutDialog::CreateHeading(const QPixmap& logo) {
  const ProgramTexts& texts = DisplayTexts();
  auto* logoLabel = new QLabel(this);
  // The label does not scale its picture, so a logo larger than 118 by 48 is cut off at the edges.
  logoLabel->setGeometry(17, 14, 118, 48);
  logoLabel->setPixmap(logo);
  captionLabel = PlacedLabel(this, Text(texts.CaptionText), 149, 16);
  QFont title = SongFont(kTitlePixelSize);
  title.setBold(true);
  captionLabel->setFont(title);
  QPalette red = captionLabel->palette();
  red.setColor(QPalette::WindowText, kTitleColor);
  captionLabel->setPalette(red);
  // PlacedLabel measured the caption in the 12 pixel window font; without this second measurement
  // the bold 24 pixel text would be clipped.
  captionLabel->adjustSize();
  versionLabel = PlacedLabel(this, Text(texts.VersionText), 154, 50);
  creditLabel = PlacedLabel(this, WindowTexts::AboutCredit(), 18, 85);
  okButton = new QPushButton(WindowTexts::Ok(), this);
  okButton->setGeometry(272, 13, 71, 21);
  okButton->setDefault(true);
  okButton->setAutoDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::CreateAddresses() {
  const ProgramTexts& texts = DisplayTexts();
  PlacedLabel(this, WindowTexts::HomePageLabel(), 16, 104);
  homePageLink = new LinkLabel(this);
  homePageLink->setText(Text(texts.HomePageText));
  homePageLink->move(80, 104);
  homePageLink->adjustSize();
  homePageLink->setToolTip(WindowTexts::HomePageHint());
  connect(homePageLink, &LinkLabel::Clicked, this, &AboutDialog::OpenHomePage);
  PlacedLabel(this, WindowTexts::EmailLabel(), 16, 123);
  emailLink = new LinkLabel(this);
  emailLink->setText(Text(texts.EmailText));
  emailLink->move(80, 123);
  emailLink->adjustSize();
  emailLink->setToolTip(WindowTexts::EmailHint());
  connect(emailLink, &LinkLabel::Clicked, this, &AboutDialog::OpenMail);
  statusLabel = PlacedLabel(this, Text(texts.StatusText), 256, 123);
}

void AboutDialog::CreateText() {
  auto* separator = new QFrame(this);
  separator->setGeometry(8, 144, 334, 2);
  separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  textBox = new QPlainTextEdit(this);
  // The box ends at 153 + 96 = 249, inside the client height of 253. A margin of 1 above and below
  // leaves 94 pixels, so seven lines fit at up to 13 pixels each.
  textBox->setGeometry(12, 153, 325, 96);
  textBox->setFrameStyle(QFrame::NoFrame);
  textBox->setReadOnly(true);
  textBox->document()->setDocumentMargin(kTextBoxMargin);
  // The mouse pointer over the text belongs to the viewport, not to the box around it.
  textBox->viewport()->setCursor(Qt::ArrowCursor);
  QPalette silver = textBox->palette();
  silver.setColor(QPalette::Base, kTextBoxColor);
  textBox->setPalette(silver);
  for (const std::string& line : DisplayTexts().AboutLines)
    textBox->appendPlainText(Text(line));
  // Puts the cursor back at the first line, so the view starts at the top whatever the appending
  // did.
  textBox->moveCursor(QTextCursor::Start);
  textBox->installEventFilter(this);
  okButton->setFocus();
}

// The focus moves on as soon as it arrives, and the event still goes to the base class rather than
// being swallowed here.
bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textBox && event->type() == QEvent::FocusIn) okButton->setFocus();
  return QDialog::eventFilter(watched, event);
}

void AboutDialog::OpenHomePage() {
  // A click counts only while the label reports its hand as shown; otherwise nothing is opened.
  if (homePageLink->HandShown()) QDesktopServices::openUrl(QUrl(homePageLink->text()));
}

void AboutDialog::OpenMail() {
  if (emailLink->HandShown()) QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + emailLink->text()));
}

}  // namespace landlord
