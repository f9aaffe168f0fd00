// SPDX-License-Identifier: GPL-3.0-or-later
// The readable table's widgets: the Pass badges moved in front of their seats, and the outline with
// its tag around the play the next seat must beat. Where the plays lie and when they leave the table
// is the core's business (the driver's readable table); here the window only follows it.
#include <QLabel>

#include "game/CardTable.h"
#include "game/RoundDriver.h"
#include "graphics/Fonts.h"
#include "graphics/TableView.h"
#include "window/MainWindow.h"
#include "window/PlayAids.h"
#include "window/WindowTexts.h"

namespace landlord {
namespace {

// In the middle of each seat's row, near its hand: the computers' row is y 103..199 between their
// hands, the human's y 199..295 centred above the play button.
constexpr std::array<QPoint, 4> kReadableBadgePlaces = {QPoint(), {420, 141}, {106, 141}, {263, 237}};
constexpr int kMarkBorder = 3;
constexpr QSize kTagSize{30, 15};
constexpr int kTagPixelSize = 11;

}  // namespace

// The outline lets clicks and hints through to the cards it surrounds.
void PlayAids::CreateTableWidgets(QWidget& client) {
  for (int seat = 1; seat <= 3; ++seat)
    ClassicBadgePlaces[seat] = Window.passBadges[seat]->pos();
  toBeatMark = new QLabel(&client);
  toBeatMark->setAttribute(Qt::WA_TransparentForMouseEvents);
  toBeatMark->setStyleSheet(
      QStringLiteral("border: %1px solid #ffd700; border-radius: 4px; background: transparent;")
          .arg(kMarkBorder));
  toBeatMark->hide();
  toBeatTag = new QLabel(WindowTexts::ToBeat(), &client);
  toBeatTag->setAttribute(Qt::WA_TransparentForMouseEvents);
  toBeatTag->setAlignment(Qt::AlignCenter);
  toBeatTag->setFont(SongFont(kTagPixelSize));
  toBeatTag->setStyleSheet(QStringLiteral("color: #402800; background-color: #ffd700;"));
  toBeatTag->resize(kTagSize);
  toBeatTag->hide();
}

void PlayAids::ApplyReadableTable() {
  PlaceBadges();
  if (Window.GameCreated()) Window.Driver().SetReadableTable(On(Aid::Table));
  MarkPlayToBeat();
}

void PlayAids::PlaceBadges() {
  for (int seat = 1; seat <= 3; ++seat)
    Window.passBadges[seat]->move(On(Aid::Table) ? kReadableBadgePlaces[seat] : ClassicBadgePlaces[seat]);
}

// The play to beat lies on its owner's display: from the play's end (or the pass after it) to the
// next seat's play, and never while a seat leads.
void PlayAids::MarkPlayToBeat() {
  if (!On(Aid::Table) || !Window.GameCreated()) return HideMark();
  const RoundState& round = Window.Driver().Round();
  const int owner = round.TableOwner;
  if (owner < 1 || owner > 3 || round.RoundOver ||
      (round.TablePlay.Total() == 0 && round.NewPlay.Total() == 0))
    return HideMark();
  const CardArea& display = Window.Table().Show(owner);
  if (display.Count() == 0) return HideMark();
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  display.CardPos(1, left, top);
  display.CardPos(display.Count(), right, bottom);
  const auto toClient = [this](int x, int y) {
    return Window.tableView->TablePointOn(*toBeatMark->parentWidget(), x, y);
  };
  const QRect outline(toClient(left, top), toClient(right + kCardWidth, bottom + kCardHeight) - QPoint(1, 1));
  toBeatMark->setGeometry(outline);
  toBeatMark->show();
  toBeatMark->raise();
  toBeatTag->move(outline.right() - kMarkBorder - kTagSize.width() + 1,
                  outline.bottom() - kMarkBorder - kTagSize.height() + 1);
  toBeatTag->show();
  toBeatTag->raise();
}

void PlayAids::HideMark() {
  toBeatMark->hide();
  toBeatTag->hide();
}

}  // namespace landlord
