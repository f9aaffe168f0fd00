// SPDX-License-Identifier: GPL-3.0-or-later
// The game loop: round set-up, the deal, the bidding, the turns and the round's end.
#include "game/RoundDriver.h"

#include "rules/Random.h"

namespace landlord {

TRoundDriver::TRoundDriver(TTable& table, TScoreBook& scores, TRoundScreen& screen, TCardStage* stage)
    : GameTable(table), Book(scores), RoundScreen(screen), Stage(stage) {
  Button1.Caption = kPlayCaption;
  Button6.Caption = kTakeCaption;
  Button7.Caption = kDeclineCaption;
  LotMaker.OnFound = [this](TCardLot& sender, const TLotPath& path, int worth) {
    MakeOneLot(sender, path, worth);
  };
  BindEvents();
}

void TRoundDriver::BindEvents() {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    TMulCard& hand = GameTable.Hand(seat);
    hand.OnStartPopCard = [this](TMulCard& sender, const TCardArray& cards) {
      MulCard3StartPopCard(sender, cards);
    };
    hand.OnDeleteCard = [this](TMulCard& sender, TCard& card) { MulCard3DeleteCard(sender, card); };
  }
  GameTable.Hand(1).OnPass = [this](TMulCard& sender) { MulCard1Pass(sender); };
  GameTable.Hand(2).OnPass = [this](TMulCard& sender) { MulCard2Pass(sender); };
  TMulCard& human = GameTable.Hand(kHumanSeat);
  human.OnCanPass = [this](TMulCard& sender) { MulCard3CanPass(sender); };
  human.OnCanOut = [this](TMulCard& sender, const TCardArray& cards) { MulCard3CanOut(sender, cards); };
}

// New game. Chosen while a round is played, it only gives that round up; the loop that is running
// starts the fresh game once it has unwound.
void TRoundDriver::SpeedButton1Click() {
  if (!N1Enabled || Exiting) return;
  if (LoopRunning()) {
    RestartPending = true;
    GiveUp();
    return;
  }
  do {
    RestartPending = false;
    Abandon = false;
    HideButton1();
    Book.NewGame();
    LastWinner = 1;
    N1Click();
  } while (RestartPending && !Exiting);
}

void TRoundDriver::N9Click() {
  Exiting = true;
  GiveUp();
}

void TRoundDriver::GiveUp() {
  RoundOver = true;
  GameRunning = false;
  HumanTurn = false;
  Abandon = true;
}

// The game loop: one round per pass until the score table's answer is "不玩了".
void TRoundDriver::N1Click() {
  ++LoopDepth;
  GameRunning = true;
  while (GameRunning && !Abandon) {
    if (!PlayRound()) break;
  }
  --LoopDepth;
  SetN1(true);
}

// Steps 2 to 14 of a round; false when the round was given up.
bool TRoundDriver::PlayRound() {
  SetUpRound();
  if (!DealRound()) return false;
  // Step 8. No landlord yet.
  TableOwner = 0;
  RoundOver = false;
  Bid();
  // Step 10. Exit during the bidding drops the round.
  if (RoundOver || Abandon) return false;
  // Step 11.
  SetN1(true);
  PlayTurns();
  if (Abandon) return false;
  EndRound();
  return true;
}

// Step 2, then steps 3 and 4 up to the shuffle.
void TRoundDriver::SetUpRound() {
  RoundScreen.ShowPassBadge(1, false);
  RoundScreen.ShowPassBadge(2, false);
  SetN1(false);
  Multiple = 1;
  BombCount = 0;
  OnlyLandPlayed = true;
  SetBidButtons(false);
  GameTable.FullCard1.SetVisible(false);
  for (int n = 1; n <= kTableComponents; ++n)
    GameTable.MulCard(n).Clear();
  GameTable.Hand(1).SetShowDeck(true);
  GameTable.Hand(2).SetShowDeck(true);
  for (int seat = 1; seat <= kSeatCount; ++seat)
    RoundScreen.ShowLandlordBadge(seat, false);
  if (!TableReady) {
    GameTable.FullCard1.CreateCards(Stage);
    TableReady = true;
  }
  TablePlay.Clear();
  NewPlay.Clear();
  RoundScreen.ShowNamePlates(true);
  GameTable.FullCard1.SetVisible(true);
  GameTable.FullCard1.Shuffle();
}

// Steps 5 to 7: 17 cards to each seat from LastWinner on, then the three kept cards. False when the
// game was given up meanwhile (every dealt card slides, and the screen runs meanwhile).
bool TRoundDriver::DealRound() {
  int seat = LastWinner;
  for (int i = 0; i < kCardsPerHand * kSeatCount; ++i) {
    GameTable.Hand(seat).AddCard(*GameTable.FullCard1.NextCard());
    if (Abandon) return false;
    seat = NextSeat(seat);
  }
  for (int i = 1; i <= kKeptCardCount; ++i)
    GameTable.Kept(i).SetShowDeck(true);
  for (int i = 1; i <= kKeptCardCount; ++i) {
    GameTable.Kept(i).AddCard(*GameTable.FullCard1.NextCard());
    if (Abandon) return false;
  }
  GameTable.FullCard1.SetVisible(false);
  GameTable.Hand(kHumanSeat).Arrange();
  if (Abandon) return false;
  RoundScreen.RoundDealt(*this);
  return true;
}

// Step 9. Draw(2) = 1 offers the role to the human; otherwise the computers decide at once.
void TRoundDriver::Bid() {
  Asked = RandomSource().Draw(2) == 1;
  if (!Asked) {
    ComputersBid();
    return;
  }
  LandDecided = false;
  SetBidButtons(true);
  while (!LandDecided && !RoundOver && !Abandon)
    RoundScreen.WaitForBid(*this);
}

// Step 12: from the landlord on, until a hand is empty.
void TRoundDriver::PlayTurns() {
  int seat = LandSeat;
  while (!RoundOver && !Abandon) {
    MakeTurn(seat);
    // Step 12.7: two passes since its play give the table back to its owner.
    seat = NextSeat(seat);
    if (seat == TableOwner) TablePlay.Clear();
    // Step 12.8.
    NewPlay.Clear();
    RoundScreen.Pump();
  }
}

// Steps 12.1 to 12.6: one seat moves.
void TRoundDriver::MakeTurn(int seat) {
  TMulCard& hand = GameTable.Hand(seat);
  GameTable.Show(seat).PlaceIndex = 1;
  RoundScreen.TurnStarting(*this, seat);
  if (seat == kHumanSeat) {
    HumanMove();
  } else {
    ComputerMove(seat);
  }
  RoundScreen.TurnMade(*this, seat, NewPlay);
  if (hand.Count() == 0) {
    LastWinner = seat;
    RoundOver = true;
  }
  if (NewPlay.Total() > 0) TablePlay.Assign(NewPlay);
  hand.RunStatus = rsDormancy;
}

// Step 12.2. The human must lead when the table play is the human's own.
void TRoundDriver::HumanMove() {
  if (TableOwner == kHumanSeat) {
    SetButton1(true, false, kPlayCaption);
  } else {
    SetButton1(true, true, kPassCaption);
  }
  GameTable.Hand(kHumanSeat).RunStatus = rsManual;
  HumanTurn = true;
  while (HumanTurn && !Abandon)
    RoundScreen.WaitForHumanTurn(*this);
  HideButton1();
}

// Step 12.3.
void TRoundDriver::ComputerMove(int seat) {
  TMulCard& hand = GameTable.Hand(seat);
  hand.CurSerialNo = TableOwner;
  hand.RunStatus = rsAutoWorking;
  hand.AutoPlay(TablePlay);
}

// Steps 13 and 14: every hand face up in order, then the score table.
void TRoundDriver::EndRound() {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    TMulCard& hand = GameTable.Hand(seat);
    hand.SortCards();
    hand.SetShowDeck(false);
  }
  Book.StopPlay = false;
  ShowRecord(LastWinner, Multiple, LandSeat, SeatNames[LandSeat]);
  if (Book.StopPlay || Abandon) GameRunning = false;
}

void TRoundDriver::ShowRecord(int winner, int multiple, int landSeat, const std::string& landlordName) {
  Book.StopPlay = false;
  TRoundOutcome outcome;
  outcome.Winner = winner;
  outcome.LandSeat = landSeat;
  outcome.Multiple = multiple;
  outcome.BombCount = BombCount;
  outcome.OnlyLandPlayed = OnlyLandPlayed;
  outcome.LandlordName = landlordName;
  Book.Record(outcome, SeatNames);
  RoundScreen.ShowScoreTable(Book);
}

void TRoundDriver::SpeedButton6Click() {
  if (Book.RecordCount() > 0) RoundScreen.ShowScoreTable(Book);
}

void TRoundDriver::SetButton1(bool visible, bool enabled, std::string caption) {
  Button1.Visible = visible;
  Button1.Enabled = enabled;
  Button1.Caption = std::move(caption);
  RoundScreen.ShowPlayButton(Button1);
}

void TRoundDriver::HideButton1() {
  Button1.Visible = false;
  RoundScreen.ShowPlayButton(Button1);
}

void TRoundDriver::SetBidButtons(bool visible) {
  Button6.Visible = visible;
  Button6.Enabled = true;
  Button7.Visible = visible;
  Button7.Enabled = true;
  RoundScreen.ShowBidButtons(Button6, Button7);
}

void TRoundDriver::SetN1(bool enabled) {
  N1Enabled = enabled;
  RoundScreen.SetNewGameEnabled(enabled);
}

}  // namespace landlord
