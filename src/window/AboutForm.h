// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutForm: the about window, with the program's name, version, credits, a short text and the web
// and mail addresses as links.
//
// Its widgets stand at fixed positions, as on every window of the program. The text box never keeps
// the focus (it hands it on to "确  定"), so Enter always closes the window. The links go to the
// desktop's browser and mail program through QDesktopServices.
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace landlord {

class TSoftLabel;

class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 354;
  static constexpr int kClientHeight = 253;

  TAboutForm(const QPixmap& logo, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  TSoftLabel* HomePage = nullptr;
  TSoftLabel* Email = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* Button1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

  void HomePageClick();
  void EmailClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateHeading(const QPixmap& logo);
  void CreateAddresses();
  void CreateText();
};

}  // namespace landlord
