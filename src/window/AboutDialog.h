// SPDX-License-Identifier: GPL-3.0-or-later
// AboutDialog: the about window, with the program's name, version, credits, a short text and the web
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

class LinkLabel;

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 354;
  static constexpr int kClientHeight = 253;

  AboutDialog(const QPixmap& logo, QWidget* parent = nullptr);

  QLabel* captionLabel = nullptr;
  QLabel* versionLabel = nullptr;
  QLabel* creditLabel = nullptr;
  LinkLabel* homePageLink = nullptr;
  LinkLabel* emailLink = nullptr;
  QLabel* statusLabel = nullptr;
  QPushButton* okButton = nullptr;
  QPlainTextEdit* textBox = nullptr;

  void OpenHomePage();
  void OpenMail();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateHeading(const QPixmap& logo);
  void CreateAddresses();
  void CreateText();
};

}  // namespace landlord
