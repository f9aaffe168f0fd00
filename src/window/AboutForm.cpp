// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AboutForm.h"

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
#include "window/SoftLabel.h"
#include "window/WindowTexts.h"

namespace landlord {

namespace {

// Sets up a fixed-size about window from a logo and two sources of text, DisplayTexts and
// WindowTexts. TForm1 decodes the display texts while it is being constructed, before it can open
// this form; a form made earlier would have blank labels and an empty memo. The three Create steps
// depend on their order, because CreateText moves the focus to Button1, which CreateHeading makes.
// After construction, the two click handlers open the addresses and the event filter guards the
// focus.
constexpr int kFontPixelSize = 12;
constexpr int kTitlePixelSize = 24;
// The seven lines fill the text box without a scroll bar.
constexpr int kTextBoxMargin = 1;
const QColor kTitleColor(Qt::red);
const QColor kTextBoxColor(0xC0, 0xC0, 0xC0);  // silver

// The display texts are UTF-8, which is what fromStdString expects, so translated characters
// survive the conversion.
QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* PlacedLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace

TAboutForm::TAboutForm(const QPixmap& logo, QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  // Children take over this font, and their sizes are computed from it at once; setting it after
  // the Create steps would leave labels with sizes for another font.
  setFont(SongFont(kFontPixelSize));
  setWindowTitle(WindowTexts::AboutTitle());
  CreateHeading(logo);
  CreateAddresses();
  CreateText();
}

void TAboutForm::CreateHeading(const QPixmap& logo) {
  const TDisplayTexts& texts = DisplayTexts();
  // No member keeps this label; it is reached and deleted only through its parent, the form.
  auto* image1 = new QLabel(this);
  image1->setGeometry(17, 14, 118, 48);
  image1->setPixmap(logo);
  Label1 = PlacedLabel(this, Text(texts.CaptionText), 149, 16);
  QFont title = SongFont(kTitlePixelSize);
  title.setBold(true);
  Label1->setFont(title);
  QPalette red = Label1->palette();
  red.setColor(QPalette::WindowText, kTitleColor);
  Label1->setPalette(red);
  // The label was first sized for 12 pixel text and has to grow for the bold 24 pixel title.
  Label1->adjustSize();
  Label2 = PlacedLabel(this, Text(texts.VersionText), 154, 50);
  Label3 = PlacedLabel(this, WindowTexts::AboutCredit(), 18, 85);
  Button1 = new QPushButton(WindowTexts::Ok(), this);
  // The right edge lies at 272 + 71 = 343, which leaves 11 of the 354 pixels free.
  Button1->setGeometry(272, 13, 71, 21);
  Button1->setDefault(true);
  Button1->setAutoDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutForm::CreateAddresses() {
  const TDisplayTexts& texts = DisplayTexts();
  PlacedLabel(this, WindowTexts::HomePageLabel(), 16, 104);
  HomePage = new TSoftLabel(this);
  HomePage->setText(Text(texts.HomePageText));
  HomePage->move(80, 104);
  HomePage->adjustSize();
  HomePage->setToolTip(WindowTexts::HomePageHint());
  connect(HomePage, &TSoftLabel::Clicked, this, &TAboutForm::HomePageClick);
  PlacedLabel(this, WindowTexts::EmailLabel(), 16, 123);
  Email = new TSoftLabel(this);
  Email->setText(Text(texts.EmailText));
  Email->move(80, 123);
  Email->adjustSize();
  Email->setToolTip(WindowTexts::EmailHint());
  connect(Email, &TSoftLabel::Clicked, this, &TAboutForm::EmailClick);
  Label7 = PlacedLabel(this, Text(texts.StatusText), 256, 123);
}

void TAboutForm::CreateText() {
  auto* panel1 = new QFrame(this);
  panel1->setGeometry(8, 144, 334, 2);
  panel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(12, 153, 325, 96);
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setReadOnly(true);
  Memo1->document()->setDocumentMargin(kTextBoxMargin);
  Memo1->viewport()->setCursor(Qt::ArrowCursor);
  QPalette silver = Memo1->palette();
  // Base is the palette role a text edit fills its background with; changing Window instead would
  // leave the memo's background as it was.
  silver.setColor(QPalette::Base, kTextBoxColor);
  Memo1->setPalette(silver);
  // Each entry becomes a paragraph of its own, and an empty string still takes up a line, so the
  // count stays at seven even when a text is absent.
  for (const std::string& line : DisplayTexts().AboutLines)
    Memo1->appendPlainText(Text(line));
  Memo1->moveCursor(QTextCursor::Start);
  Memo1->installEventFilter(this);
  // The form is not visible yet, so this chooses the widget that gets the focus once the window
  // becomes active.
  Button1->setFocus();
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
  // Compares with Memo1 first, so focus changes of other watched objects are left alone.
  if (watched == Memo1 && event->type() == QEvent::FocusIn) Button1->setFocus();
  return QDialog::eventFilter(watched, event);
}

void TAboutForm::HomePageClick() {
  if (HomePage->HandShown()) QDesktopServices::openUrl(QUrl(HomePage->text()));
}

void TAboutForm::EmailClick() {
  // The label's text doubles as the address, so it must hold the bare mail address without a
  // scheme.
  if (Email->HandShown()) QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + Email->text()));
}

}  // namespace landlord
