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

// A game still under way is given up and runs to its end, so that no screen or stage is left holding
// a wait of a game that is gone.
TRoundDriver::~TRoundDriver() {
  if (!Game.Done()) {
    Exiting = true;
    GiveUp();
  }
  Game.Reset();
}

void TRoundDriver::BindEvents() {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    TMulCard& hand = GameTable.Hand(seat);
    hand.OnStartPopCard = [this](TMulCard& sender, const TCardArray& cards) {
      MulCard3StartPopCard(sender, cards);
    };
    hand.OnDeleteCard = [this](TMulCard& sender, TCard& card) { return MulCard3DeleteCard(sender, card); };
  }
  GameTable.Hand(1).OnPass = [this](TMulCard& sender) { MulCard1Pass(sender); };
  GameTable.Hand(2).OnPass = [this](TMulCard& sender) { MulCard2Pass(sender); };
  TMulCard& human = GameTable.Hand(kHumanSeat);
  human.OnCanPass = [this](TMulCard& sender) { MulCard3CanPass(sender); };
  human.OnCanOut = [this](TMulCard& sender, const TCardArray& cards) { MulCard3CanOut(sender, cards); };
}

template <typename Ready>
struct TRoundDriver::TInputWait {
  TRoundDriver& Driver;
  Ready IsReady;
  bool await_ready() const { return Driver.Abandon || IsReady(); }
  void await_suspend(std::coroutine_handle<> game) { Driver.WaitingForHuman = game; }
  void await_resume() const noexcept {}
};

// New game. Chosen while a game is played, it only gives that game up; the game resumes, unwinds and
// starts the fresh game itself.
void TRoundDriver::SpeedButton1Click() {
  if (!N1Enabled || Exiting) return;
  if (LoopRunning()) {
    RestartPending = true;
    GiveUp();
    return;
  }
  Game = PlayGames();
  Game.Start();
}

Task<> TRoundDriver::PlayGames() {
  do {
    RestartPending = false;
    Abandon = false;
    HideButton1();
    Book.NewGame();
    LastWinner = 1;
    co_await N1Click();
  } while (RestartPending && !Exiting);
}

void TRoundDriver::N9Click() {
  Exiting = true;
  GiveUp();
}

// The wait under way ends at once; the game then finds Abandoning set everywhere it looks.
void TRoundDriver::GiveUp() {
  RoundOver = true;
  GameRunning = false;
  HumanTurn = false;
  Abandon = true;
  if (Stage != nullptr) Stage->Hurry();
  RoundScreen.Hurry();
  WakeGame();
}

// Resumes the game when it waits for the human; a command given while the game runs (a screen
// answering inside a notice) is found by the wait itself.
void TRoundDriver::WakeGame() {
  if (std::coroutine_handle<> game = std::exchange(WaitingForHuman, {})) game.resume();
}

void TRoundDriver::Answer(THumanAnswer answer) {
  Answered = answer;
  if (std::coroutine_handle<> game = std::exchange(WaitingForHuman, {})) RoundScreen.ResumeSoon(game);
}

// The game loop: one round per pass until the score table's answer is "不玩了".
Task<> TRoundDriver::N1Click() {
  ++LoopDepth;
  GameRunning = true;
  while (GameRunning && !Abandon) {
    const bool played = co_await PlayRound();
    if (!played) break;
  }
  --LoopDepth;
  SetN1(true);
}

// One round; false when it was given up.
Task<bool> TRoundDriver::PlayRound() {
  SetUpRound();
  const bool dealt = co_await DealRound();
  if (!dealt) co_return false;
  // No landlord yet.
  TableOwner = 0;
  RoundOver = false;
  co_await Bid();
  // Exit during the bidding drops the round.
  if (RoundOver || Abandon) co_return false;
  SetN1(true);
  co_await PlayTurns();
  if (Abandon) co_return false;
  co_await EndRound();
  co_return true;
}

// The table is cleared and every card goes back to the deck, which is shuffled.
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
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    PlayedBy[seat].Clear();
    PassesBy[seat] = 0;
  }
  RoundScreen.ShowNamePlates(true);
  GameTable.FullCard1.SetVisible(true);
  GameTable.FullCard1.Shuffle();
}

// 17 cards to each seat from LastWinner on, then the three kept cards face down, then the human's
// hand is sorted. False when the game was given up meanwhile.
Task<bool> TRoundDriver::DealRound() {
  int seat = LastWinner;
  for (int i = 0; i < kCardsPerHand * kSeatCount; ++i) {
    co_await GameTable.Hand(seat).AddCard(*GameTable.FullCard1.NextCard());
    if (Abandon) co_return false;
    seat = NextSeat(seat);
  }
  for (int i = 1; i <= kKeptCardCount; ++i)
    GameTable.Kept(i).SetShowDeck(true);
  for (int i = 1; i <= kKeptCardCount; ++i) {
    co_await GameTable.Kept(i).AddCard(*GameTable.FullCard1.NextCard());
    if (Abandon) co_return false;
  }
  GameTable.FullCard1.SetVisible(false);
  co_await GameTable.Hand(kHumanSeat).Arrange();
  if (Abandon) co_return false;
  RoundScreen.RoundDealt(*this);
  co_return true;
}

// A draw of 1 in 2 offers the role to the human; otherwise the computers decide at once.
Task<> TRoundDriver::Bid() {
  Asked = RandomSource().Draw(2) == 1;
  if (!Asked) {
    co_await ComputersBid();
    co_return;
  }
  LandDecided = false;
  Answered = THumanAnswer::None;
  SetBidButtons(true);
  const auto answered = [this] {
    return Answered == THumanAnswer::Take || Answered == THumanAnswer::Decline || RoundOver;
  };
  while (!answered() && !Abandon) {
    RoundScreen.BidAsked(*this);
    co_await TInputWait{*this, answered};
  }
  if (Abandon || RoundOver) co_return;
  const THumanAnswer answer = std::exchange(Answered, THumanAnswer::None);
  if (answer == THumanAnswer::Take) {
    co_await SetLandPower(kHumanSeat);
  } else {
    co_await ComputersBid();
  }
}

// From the landlord on, until a hand is empty.
Task<> TRoundDriver::PlayTurns() {
  int seat = LandSeat;
  while (!RoundOver && !Abandon) {
    co_await MakeTurn(seat);
    // Two passes since its play give the table back to its owner, who leads anew.
    seat = NextSeat(seat);
    if (seat == TableOwner) TablePlay.Clear();
    NewPlay.Clear();
  }
}

// One seat moves; the seat that empties its hand wins the round.
Task<> TRoundDriver::MakeTurn(int seat) {
  TMulCard& hand = GameTable.Hand(seat);
  GameTable.Show(seat).PlaceIndex = 1;
  RoundScreen.TurnStarting(*this, seat);
  if (seat == kHumanSeat) {
    co_await HumanMove();
  } else {
    co_await ComputerMove(seat);
  }
  RoundScreen.TurnMade(*this, seat, NewPlay);
  if (NewPlay.Total() > 0) {
    for (int i = 1; i <= NewPlay.ValueCount(); ++i)
      PlayedBy[seat].Add(NewPlay.ValueAt(i), NewPlay.CountAt(i));
  } else {
    ++PassesBy[seat];
  }
  if (hand.Count() == 0) {
    LastWinner = seat;
    RoundOver = true;
  }
  if (NewPlay.Total() > 0) TablePlay.Assign(NewPlay);
  hand.RunStatus = rsDormancy;
}

// The human must lead when the table play is the human's own; otherwise "Pass" is offered too.
Task<> TRoundDriver::HumanMove() {
  if (TableOwner == kHumanSeat) {
    SetButton1(true, false, kPlayCaption);
  } else {
    SetButton1(true, true, kPassCaption);
  }
  TMulCard& human = GameTable.Hand(kHumanSeat);
  human.RunStatus = rsManual;
  HumanTurn = true;
  Answered = THumanAnswer::None;
  const auto answered = [this] {
    return Answered == THumanAnswer::PlaySelection || Answered == THumanAnswer::Pass ||
           Answered == THumanAnswer::Choice;
  };
  while (!answered() && !Abandon) {
    RoundScreen.HumanTurnAsked(*this);
    co_await TInputWait{*this, answered};
  }
  // The turn is over once answered; the cards of a play then leave the hand.
  HumanTurn = false;
  const THumanAnswer answer = std::exchange(Answered, THumanAnswer::None);
  if (!Abandon && answer == THumanAnswer::PlaySelection) co_await human.PopCards();
  if (!Abandon && answer == THumanAnswer::Choice) co_await human.Perform(HumanChoice);
  HideButton1();
}

Task<> TRoundDriver::ComputerMove(int seat) {
  const TTurnChoice choice = co_await ComputerChoice(seat);
  co_await GameTable.Hand(seat).Perform(choice);
}

// The computer's decision is a step of its own: a player that decides from its seat's view may think
// elsewhere while the game is suspended here, and the screen resumes it with the answer.
Task<TTurnChoice> TRoundDriver::ComputerChoice(int seat) {
  TMulCard& hand = GameTable.Hand(seat);
  hand.CurSerialNo = TableOwner;
  hand.RunStatus = rsAutoWorking;
  SeatPlayer* player = SeatPlayers[seat];
  if (player == nullptr) co_return hand.AutoPlay(TablePlay);
  struct TThinkWait {
    TRoundScreen& Screen;
    SeatPlayer& Player;
    SeatView View;
    TTurnChoice Answer;
    bool Elsewhere = false;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> game) {
      Elsewhere = Screen.Think(Player, View, Answer, game);
      return Elsewhere;
    }
    TTurnChoice await_resume() {
      if (!Elsewhere) Answer = Player.Choose(View);
      return Answer;
    }
  };
  const TTurnChoice choice = co_await TThinkWait{RoundScreen, *player, ViewOf(seat), {}};
  co_return choice;
}

SeatView TRoundDriver::ViewOf(int seat) const {
  SeatView view;
  view.Seat = seat;
  view.Landlord = LandSeat;
  view.Owner = TableOwner;
  view.Hand.Assign(GameTable.Hand(seat).CardArray());
  view.TablePlay.Assign(TablePlay);
  for (int i = 1; i <= kKeptCardCount; ++i) {
    const TMulCard& kept = GameTable.Kept(i);
    if (kept.Count() > 0) view.Kept.AddCard(kept.GetCard(1)->Value());
  }
  for (int s = 1; s <= kSeatCount; ++s) {
    view.Played[s].Assign(PlayedBy[s]);
    view.Counts[s] = GameTable.Hand(s).Count();
    view.Passes[s] = PassesBy[s];
  }
  return view;
}

// Every hand face up in order, the round scored, then the score table and its answer.
Task<> TRoundDriver::EndRound() {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    TMulCard& hand = GameTable.Hand(seat);
    hand.SortCards();
    hand.SetShowDeck(false);
  }
  ScoreRound(LastWinner, Multiple, LandSeat, SeatNames[LandSeat]);
  ScoreAnswerWanted = true;
  Answered = THumanAnswer::None;
  const auto answered = [this] { return Answered == THumanAnswer::Continue || Answered == THumanAnswer::Stop; };
  RoundScreen.ShowScoreTable(Book);
  co_await TInputWait{*this, answered};
  ScoreAnswerWanted = false;
  // "不玩了" (or giving up) ends the game; "继续玩" deals again.
  if (Answered != THumanAnswer::Continue || Abandon) GameRunning = false;
  Answered = THumanAnswer::None;
}

void TRoundDriver::AnswerScoreTable(TScoreAnswer answer) {
  if (!ScoreAnswerWanted) return;
  Answer(answer == TScoreAnswer::Continue ? THumanAnswer::Continue : THumanAnswer::Stop);
}

void TRoundDriver::ScoreRound(int winner, int multiple, int landSeat, const std::string& landlordName) {
  TRoundOutcome outcome;
  outcome.Winner = winner;
  outcome.LandSeat = landSeat;
  outcome.Multiple = multiple;
  outcome.BombCount = BombCount;
  outcome.OnlyLandPlayed = OnlyLandPlayed;
  outcome.LandlordName = landlordName;
  Book.Record(outcome, SeatNames);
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
