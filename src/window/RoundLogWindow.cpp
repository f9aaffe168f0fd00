// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/RoundLogWindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "window/WindowTexts.h"

namespace landlord {
namespace {

// Shows the round's record as read-only, selectable text that its owner refreshes by passing the
// whole list of lines again; SetLines replaces the view's text only when it differs.
constexpr int kLogWidth = 420;
constexpr int kLogHeight = 360;

}  // namespace

RoundLogWindow::RoundLogWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(WindowTexts::RoundLogTitle());
  auto* layout = new QVBoxLayout(this);
  View = new QPlainTextEdit(this);
  View->setReadOnly(true);
  View->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  View->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  View->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(View);
  resize(kLogWidth, kLogHeight);
}

// The newest line stays in view unless the person has scrolled up to read.
void RoundLogWindow::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines)
    text << QString::fromStdString(line);
  const QString joined = text.join(u'\n');
  // Setting the same text again would drop the reader's selection and scroll position, so an
  // unchanged record stops here.
  if (joined == View->toPlainText()) return;
  QScrollBar* bar = View->verticalScrollBar();
  // Read before the text is replaced, which moves the scroll bar. A log too short to scroll has
  // value and maximum both 0 and so counts as at its end.
  const bool atEnd = bar->value() == bar->maximum();
  View->setPlainText(joined);
  if (atEnd) bar->setValue(bar->maximum());
}

QString RoundLogWindow::Text() const {
  return View->toPlainText();
}

}  // namespace landlord
