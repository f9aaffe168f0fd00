// SPDX-License-Identifier: GPL-3.0-or-later
// The game loop: round set-up, the deal, the bidding, the turns and the round's end.
#include "game/RoundDriver.h"

#include "rules/Random.h"

namespace landlord {

RoundDriver::RoundDriver(CardTable& table, ScoreBook& scores, RoundScreen& screen, CardStage* stage)
    : GameTable(table), Book(scores), GameScreen(screen), Stage(stage) {
  playButton.Caption = kPlayCaption;
  takeButton.Caption = kTakeCaption;
  declineButton.Caption = kDeclineCaption;
  LotMaker.OnFound = [this](HandSplitter& sender, const LotPath& path, int worth) {
    CollectLot(sender, path, worth);
  };
  BindEvents();
}

// A game still under way is given up and runs to its end, so that no screen or stage is left holding
// a wait of a game that is gone.
RoundDriver::~RoundDriver() {
  if (!Game.Done()) {
    Exiting = true;
    GiveUp();
  }
  Game.Reset();
}

void RoundDriver::BindEvents() {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    CardArea& hand = GameTable.Hand(seat);
    hand.OnStartPopCard = [this](CardArea& sender, const CardTally& cards) {
      OnPlayAnnounced(sender, cards);
    };
    hand.OnDeleteCard = [this](CardArea& sender, Card& card) { return OnCardPlayed(sender, card); };
  }
  GameTable.Hand(1).OnPass = [this](CardArea&) { OnSeatPassed(1); };
  GameTable.Hand(2).OnPass = [this](CardArea&) { OnSeatPassed(2); };
  CardArea& human = GameTable.Hand(kHumanSeat);
  human.OnCanPass = [this](CardArea& sender) { OnSelectionEmpty(sender); };
  human.OnCanOut = [this](CardArea& sender, const CardTally& cards) { OnSelectionPlayable(sender, cards); };
}

template <typename Ready>
struct RoundDriver::InputWait {
  RoundDriver& Driver;
  Ready IsReady;
  bool await_ready() const { return Driver.Abandon || IsReady(); }
  void await_suspend(std::coroutine_handle<> game) { Driver.WaitingForHuman = game; }
  void await_resume() const noexcept {}
};

// New game. Chosen while a game is played, it only gives that game up; the game resumes, unwinds and
// starts the fresh game itself.
void RoundDriver::NewGame() {
  if (!NewGameAllowed || Exiting) return;
  NextDeal.reset();
  ResumedRows.clear();
  StartGame();
}

void RoundDriver::NewGameFrom(const DealNumber& deal) {
  if (!NewGameAllowed || Exiting) return;
  NextDeal = deal;
  ResumedRows.clear();
  StartGame();
}

void RoundDriver::ResumeGame(std::vector<RoundOutcome> rows, std::optional<DealNumber> deal) {
  if (!NewGameAllowed || Exiting) return;
  NextDeal = deal;
  ResumedRows = std::move(rows);
  StartGame();
}

void RoundDriver::StartGame() {
  if (LoopRunning()) {
    RestartPending = true;
    GiveUp();
    return;
  }
  Game = PlayGames();
  Game.Start();
}

Task<> RoundDriver::PlayGames() {
  do {
    RestartPending = false;
    Abandon = false;
    HidePlayButton();
    Book.NewGame();
    State.LastWinner = 1;
    for (const RoundOutcome& row : std::exchange(ResumedRows, {})) {
      Book.Record(row, Names);
      State.LastWinner = row.Winner;
    }
    co_await PlayGame();
  } while (RestartPending && !Exiting);
}

void RoundDriver::Exit() {
  Exiting = true;
  GiveUp();
}

// The wait under way ends at once; the game then finds Abandoning set everywhere it looks.
void RoundDriver::GiveUp() {
  State.RoundOver = true;
  State.GameRunning = false;
  State.HumanTurn = false;
  Abandon = true;
  if (Stage != nullptr) Stage->Hurry();
  GameScreen.Hurry();
  WakeGame();
}

// Resumes the game when it waits for the human; a command given while the game runs (a screen
// answering inside a notice) is found by the wait itself.
void RoundDriver::WakeGame() {
  if (std::coroutine_handle<> game = std::exchange(WaitingForHuman, {})) game.resume();
}

void RoundDriver::Answer(HumanAnswer answer) {
  Answered = answer;
  if (std::coroutine_handle<> game = std::exchange(WaitingForHuman, {})) GameScreen.ResumeSoon(game);
}

// The game loop: one round per pass until the score table's answer is "不玩了".
Task<> RoundDriver::PlayGame() {
  ++LoopDepth;
  State.GameRunning = true;
  while (State.GameRunning && !Abandon) {
    const bool played = co_await PlayRound();
    if (!played) break;
  }
  --LoopDepth;
  if (!Abandon) GameScreen.RecordChanged(*this);
  EnableNewGame(true);
}

// One round; false when it was given up.
Task<bool> RoundDriver::PlayRound() {
  SetUpRound();
  const bool dealt = co_await DealRound();
  if (!dealt) co_return false;
  // No landlord yet.
  State.TableOwner = 0;
  State.RoundOver = false;
  co_await Bid();
  // Exit during the bidding drops the round.
  if (State.RoundOver || Abandon) co_return false;
  EnableNewGame(true);
  co_await PlayTurns();
  if (Abandon) co_return false;
  co_await EndRound();
  co_return true;
}

// The table is cleared and every card goes back to the deck, which is shuffled.
void RoundDriver::SetUpRound() {
  GameScreen.ShowPassBadge(1, false);
  GameScreen.ShowPassBadge(2, false);
  if (Readable) GameScreen.ShowPassBadge(kHumanSeat, false);
  EnableNewGame(false);
  State.Multiple = 1;
  State.BombCount = 0;
  State.OnlyLandPlayed = true;
  SetBidButtons(false);
  GameTable.deck.SetVisible(false);
  for (int n = 1; n <= kTableComponents; ++n)
    GameTable.Area(n).Clear();
  GameTable.Hand(1).SetFaceDown(true);
  GameTable.Hand(2).SetFaceDown(true);
  for (int seat = 1; seat <= kSeatCount; ++seat)
    GameScreen.ShowLandlordBadge(seat, false);
  if (!TableReady) {
    GameTable.deck.CreateCards(Stage);
    TableReady = true;
  }
  State.TablePlay.Clear();
  State.NewPlay.Clear();
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    PlayedBy[seat].Clear();
    PassesBy[seat] = 0;
  }
  GameScreen.ShowNamePlates(true);
  GameTable.deck.SetVisible(true);
  ChooseDeal();
  GameTable.deck.Shuffle();
  GameScreen.RecordChanged(*this);
}

// The deal of the round: the random source as it stands (or as a chosen number sets it) and the seat
// dealt to first.
void RoundDriver::ChooseDeal() {
  if (MadeOrderDeals) GameTable.deck.RestoreMadeOrder();
  if (NextDeal) {
    RandomSource().SetSeed(NextDeal->Seed);
    State.LastWinner = NextDeal->FirstSeat;
    NextDeal.reset();
  }
  RoundLog.Begin(Book.RecordCount() + 1, DealNumber{RandomSource().GetSeed(), State.LastWinner});
}

void RoundDriver::HumanChose(const RecordedChoice& choice) {
  RoundLog.HumanChose(choice);
  GameScreen.RecordChanged(*this);
}

// 17 cards to each seat from State.LastWinner on, then the three kept cards face down, then the human's
// hand is sorted. False when the game was given up meanwhile.
Task<bool> RoundDriver::DealRound() {
  int seat = State.LastWinner;
  for (int i = 0; i < kCardsPerHand * kSeatCount; ++i) {
    co_await GameTable.Hand(seat).AddCard(*GameTable.deck.NextCard());
    if (Abandon) co_return false;
    seat = NextSeat(seat);
  }
  for (int i = 1; i <= kKeptCardCount; ++i)
    GameTable.Kept(i).SetFaceDown(true);
  for (int i = 1; i <= kKeptCardCount; ++i) {
    co_await GameTable.Kept(i).AddCard(*GameTable.deck.NextCard());
    if (Abandon) co_return false;
  }
  GameTable.deck.SetVisible(false);
  co_await GameTable.Hand(kHumanSeat).Arrange();
  if (Abandon) co_return false;
  RoundLog.Dealt(GameTable);
  GameScreen.RoundDealt(*this);
  co_return true;
}

// A draw of 1 in 2 offers the role to the human; otherwise the computers decide at once.
Task<> RoundDriver::Bid() {
  Asked = RandomSource().Draw(2) == 1;
  if (!Asked) {
    co_await ComputersBid();
    co_return;
  }
  Answered = HumanAnswer::None;
  SetBidButtons(true);
  const auto answered = [this] {
    return Answered == HumanAnswer::Take || Answered == HumanAnswer::Decline || State.RoundOver;
  };
  while (!answered() && !Abandon) {
    GameScreen.BidAsked(*this);
    co_await InputWait<decltype(answered)>{*this, answered};
  }
  if (Abandon || State.RoundOver) co_return;
  const HumanAnswer answer = std::exchange(Answered, HumanAnswer::None);
  HumanChose({answer == HumanAnswer::Take ? RecordedChoice::Kind::Take : RecordedChoice::Kind::Decline, {}});
  if (answer == HumanAnswer::Take) {
    co_await MakeLandlord(kHumanSeat);
  } else {
    co_await ComputersBid();
  }
}

// From the landlord on, until a hand is empty.
Task<> RoundDriver::PlayTurns() {
  int seat = State.LandSeat;
  while (!State.RoundOver && !Abandon) {
    co_await MakeTurn(seat);
    // Two passes since its play give the table back to its owner, who leads anew.
    seat = NextSeat(seat);
    if (seat == State.TableOwner) State.TablePlay.Clear();
    State.NewPlay.Clear();
  }
}

// One seat moves; the seat that empties its hand wins the round.
Task<> RoundDriver::MakeTurn(int seat) {
  CardArea& hand = GameTable.Hand(seat);
  GameTable.Show(seat).PlaceIndex = 1;
  GameScreen.TurnStarting(*this, seat);
  if (seat == kHumanSeat) {
    co_await HumanMove();
  } else {
    co_await ComputerMove(seat);
    if (GameScreen.PausesAfterPlay()) co_await PauseFor(PauseKind::AfterPlay);
  }
  if (!Abandon) RoundLog.TurnMade(seat, State.NewPlay);
  GameScreen.TurnMade(*this, seat, State.NewPlay);
  if (seat == kHumanSeat && !Abandon) {
    HumanChose(State.NewPlay.Total() > 0 ? RecordedChoice{RecordedChoice::Kind::Play, State.NewPlay}
                                         : RecordedChoice{RecordedChoice::Kind::Pass, {}});
  }
  if (State.NewPlay.Total() > 0) {
    for (int i = 1; i <= State.NewPlay.ValueCount(); ++i)
      PlayedBy[seat].Add(State.NewPlay.ValueAt(i), State.NewPlay.CountAt(i));
  } else {
    ++PassesBy[seat];
  }
  if (hand.Count() == 0) {
    State.LastWinner = seat;
    State.RoundOver = true;
  }
  if (State.NewPlay.Total() > 0) State.TablePlay.Assign(State.NewPlay);
  hand.Mode = TurnMode::Idle;
}

// The human must lead when the table play is the human's own; otherwise "Pass" is offered too.
Task<> RoundDriver::HumanMove() {
  if (State.TableOwner == kHumanSeat) {
    SetPlayButton(true, false, kPlayCaption);
  } else {
    SetPlayButton(true, true, kPassCaption);
  }
  CardArea& human = GameTable.Hand(kHumanSeat);
  human.Mode = TurnMode::Human;
  State.HumanTurn = true;
  Answered = HumanAnswer::None;
  const auto answered = [this] {
    return Answered == HumanAnswer::PlaySelection || Answered == HumanAnswer::Pass ||
           Answered == HumanAnswer::Choice;
  };
  while (!answered() && !Abandon) {
    GameScreen.HumanTurnAsked(*this);
    co_await InputWait<decltype(answered)>{*this, answered};
  }
  // The turn is over once answered; the cards of a play then leave the hand.
  State.HumanTurn = false;
  const HumanAnswer answer = std::exchange(Answered, HumanAnswer::None);
  if (!Abandon && answer == HumanAnswer::PlaySelection) co_await human.PopCards();
  if (!Abandon && answer == HumanAnswer::Choice) co_await human.Perform(HumanChoice);
  // The human's own pass shows at the human's seat only on a readable table.
  if (Readable && !Abandon && State.NewPlay.Total() == 0) OnSeatPassed(kHumanSeat);
  HidePlayButton();
}

// The classic player decides at once, on the seat itself.
Task<> RoundDriver::ComputerMove(int seat) {
  CardArea& hand = GameTable.Hand(seat);
  hand.tableOwner = State.TableOwner;
  hand.Mode = TurnMode::Computer;
  SeatPlayer* player = SeatPlayers[seat];
  TurnChoice choice;
  if (player == nullptr) {
    choice = hand.AutoPlay(State.TablePlay);
  } else {
    choice = co_await ComputerChoice(seat, *player);
  }
  co_await hand.Perform(choice);
}

// The decision of a seat's own player is a step of its own: a player that decides from its seat's
// view may think elsewhere while the game is suspended here, and the screen resumes it with the answer.
Task<TurnChoice> RoundDriver::ComputerChoice(int seat, SeatPlayer& player) {
  struct ThinkWait {
    RoundScreen& Screen;
    SeatPlayer& Player;
    SeatView View;
    TurnChoice Answer;
    bool Elsewhere = false;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> game) {
      Elsewhere = Screen.Think(Player, View, Answer, game);
      return Elsewhere;
    }
    TurnChoice await_resume() {
      if (!Elsewhere) Answer = Player.Choose(View);
      return Answer;
    }
  };
  const TurnChoice choice = co_await ThinkWait{GameScreen, player, ViewOf(seat), {}};
  co_return choice;
}

SeatView RoundDriver::ViewOf(int seat) const {
  SeatView view;
  view.Seat = seat;
  view.Landlord = State.LandSeat;
  view.Owner = State.TableOwner;
  view.Hand.Assign(GameTable.Hand(seat).CardArray());
  view.TablePlay.Assign(State.TablePlay);
  for (int i = 1; i <= kKeptCardCount; ++i) {
    const CardArea& kept = GameTable.Kept(i);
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
Task<> RoundDriver::EndRound() {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    CardArea& hand = GameTable.Hand(seat);
    hand.SortCards();
    hand.SetFaceDown(false);
  }
  ScoreRound(State.LastWinner, State.Multiple, State.LandSeat, Names[State.LandSeat]);
  ScoreAnswerWanted = true;
  Answered = HumanAnswer::None;
  const auto answered = [this] { return Answered == HumanAnswer::Continue || Answered == HumanAnswer::Stop; };
  GameScreen.ShowScoreTable(Book);
  co_await InputWait<decltype(answered)>{*this, answered};
  ScoreAnswerWanted = false;
  // "不玩了" (or giving up) ends the game; "继续玩" deals again.
  if (Answered != HumanAnswer::Continue || Abandon) State.GameRunning = false;
  Answered = HumanAnswer::None;
}

void RoundDriver::AnswerScoreTable(ScoreAnswer answer) {
  if (!ScoreAnswerWanted) return;
  Answer(answer == ScoreAnswer::Continue ? HumanAnswer::Continue : HumanAnswer::Stop);
}

void RoundDriver::ScoreRound(int winner, int multiple, int landSeat, const std::string& landlordName) {
  RoundOutcome outcome;
  outcome.Winner = winner;
  outcome.LandSeat = landSeat;
  outcome.Multiple = multiple;
  outcome.BombCount = State.BombCount;
  outcome.OnlyLandPlayed = State.OnlyLandPlayed;
  outcome.LandlordName = landlordName;
  Book.Record(outcome, Names);
  RoundLog.Scored(Book.LastRow());
  GameScreen.RecordChanged(*this);
}

void RoundDriver::ShowScores() {
  if (Book.RecordCount() > 0) GameScreen.ShowScoreTable(Book);
}

void RoundDriver::SetPlayButton(bool visible, bool enabled, std::string caption) {
  playButton.Visible = visible;
  playButton.Enabled = enabled;
  playButton.Caption = std::move(caption);
  GameScreen.ShowPlayButton(playButton);
}

void RoundDriver::HidePlayButton() {
  playButton.Visible = false;
  GameScreen.ShowPlayButton(playButton);
}

void RoundDriver::SetBidButtons(bool visible) {
  takeButton.Visible = visible;
  takeButton.Enabled = true;
  declineButton.Visible = visible;
  declineButton.Enabled = true;
  GameScreen.ShowBidButtons(takeButton, declineButton);
}

void RoundDriver::EnableNewGame(bool enabled) {
  NewGameAllowed = enabled;
  GameScreen.SetNewGameEnabled(enabled);
}

}  // namespace landlord
