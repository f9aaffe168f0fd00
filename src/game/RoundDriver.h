// SPDX-License-Identifier: GPL-3.0-or-later
// RoundDriver: the game loop, from the deal to the score table, round after round.
//
// New game starts the game as a coroutine (Task) that runs until its first wait and returns. Every
// wait suspends it: a card's slide step and a pause on the screen's timers, the human's bid, turn and
// score-table answer until the command that answers (TakeLandlord, PlayOrPass, AnswerScoreTable)
// resumes it. Between those moments the event loop runs as usual; no handler ever runs inside the
// game's call, so a command only records what the human chose and wakes the game. There is one
// thread and nothing is locked. Headless, every wait is ready at once and New game plays the whole
// game before it returns.
//
// Two commands may arrive at any moment. Exit gives the game up for good; New game during a round
// gives the round up without scoring it and starts a fresh game once the interrupted one has
// unwound. Both set Abandoning and end the wait under way: the game resumes, every further wait is
// ready at once, and every loop of the driver stops (RoundOver alone would not do, since the round
// set-up clears it after the deal).
//
// On a readable table each seat's display stands in front of it and holds only its latest move of
// the trick: a play, or after a pass nothing but the Pass badge (the human's too). The lead of a new
// trick takes the last trick's plays and badges off the table as it begins. Off, the displays
// cascade in the middle and keep every seat's last play, as they always have.
//
// The driver judges no cards itself: legality and comparison come from the card arrays, the hands and
// the computer's play from the seats, the deal from the deck.
#pragma once

#include <array>
#include <coroutine>
#include <optional>
#include <string>
#include <vector>

#include "game/DealNumber.h"
#include "game/RoundRecord.h"
#include "game/RoundScreen.h"
#include "game/ScoreBook.h"
#include "game/CardTable.h"
#include "rules/CardTally.h"
#include "rules/HandSplitter.h"
#include "rules/CardStage.h"
#include "rules/RankedLots.h"
#include "rules/Task.h"
#include "seats/SeatPlayer.h"
#include "seats/SeatView.h"

namespace landlord {

inline constexpr int kCardsPerHand = 17;
inline constexpr int kKeptCardCount = 3;
inline constexpr const char* kTakeCaption = "当地主";
inline constexpr const char* kDeclineCaption = "不当";

// What the round stands at, as screens, observers and tests read it.
struct RoundState {
  bool GameRunning = false;
  bool RoundOver = false;
  bool HumanTurn = false;  // the human is to bid, play or pass and has not yet
  int TableOwner = 0;      // the seat whose play is on the table; 0 before the landlord is chosen
  int LastWinner = 1;      // the seat that won the last round deals the first card
  int LandSeat = 1;
  int Multiple = 1;  // doubled by every bomb and the rocket
  int BombCount = 0;
  bool OnlyLandPlayed = true;  // no farmer has played yet
  CardTally TablePlay;         // the play to beat; empty when the seat to move leads
  CardTally NewPlay;           // the cards of the play under way
};

class RoundDriver {
 public:
  // Binds the seats' events to the driver's handlers. Stage is where the deck creates its cards.
  RoundDriver(CardTable& table, ScoreBook& scores, RoundScreen& screen, CardStage* stage = nullptr);
  ~RoundDriver();
  RoundDriver(const RoundDriver&) = delete;
  RoundDriver& operator=(const RoundDriver&) = delete;

  void SetCardStage(CardStage* stage) { Stage = stage; }
  // The two reveal key sequences, as the window decoded them.
  void SetRevealKeys(std::string first, std::string second);

  // Commands.
  void NewGame();
  // New game, its first round dealt from the given number (as far as New game is allowed now).
  void NewGameFrom(const DealNumber& deal);
  // A game taken up again: the score table's rows as they were, then the round of Deal (a fresh deal
  // from the last row's winner when there is none). The screen answers the round's recorded choices.
  void ResumeGame(std::vector<RoundOutcome> rows, std::optional<DealNumber> deal);
  void ShowScores();  // the score table
  void Exit();
  void PlayOrPass();
  void TakeLandlord();
  void DeclineLandlord();  // the computers' ratings choose
  void KeyTyped(char key);
  // The score table's answer after a round; ignored at other times.
  void AnswerScoreTable(ScoreAnswer answer);
  // For a screen that moves for the human itself (landlord-sim): the human's turn is this choice.
  void MoveForHuman(const TurnChoice& choice);

  // Handlers of the seats' events.
  void OnSelectionPlayable(CardArea& sender, const CardTally& cards);
  void OnSelectionEmpty(CardArea& sender);
  void OnPlayAnnounced(CardArea& sender, const CardTally& cards);
  Task<> OnCardPlayed(CardArea& sender, Card& card);
  void OnSeatPassed(int seat);
  void CollectLot(HandSplitter& sender, const LotPath& path, int worth);

  // The player that moves a seat from its view instead of the classic player (null: the classic
  // one). The driver does not own it; the headless screen asks it for seat 3 too.
  void SetSeatPlayer(int seat, SeatPlayer* player) { SeatPlayers[seat] = player; }
  SeatPlayer* SeatPlayerOf(int seat) const { return SeatPlayers[seat]; }
  // What the seat may see of the round so far (the plays and passes are recorded turn by turn).
  SeatView ViewOf(int seat) const;

  // Rating of a seat's hand with the three kept cards added, as the computers' bidding rates a hand.
  int KeptCardRating(int seat);

  // Every round dealt from the deck's cards in the order they were made (Deck::RestoreMadeOrder), so
  // that its deal number alone gives its cards. Off, the cards keep the identities the last round's
  // sorting left them, as landlord-sim's --seed games always have (their signatures pin that).
  void SetDealsFromMadeOrder(bool madeOrder) { MadeOrderDeals = madeOrder; }
  bool DealsFromMadeOrder() const { return MadeOrderDeals; }
  // The readable table (see above); off by default. Switched during a round, the displays move at
  // once and the rules apply from the next move on.
  void SetReadableTable(bool readable);
  bool ReadableTable() const { return Readable; }
  // The round under way or the last one: its deal number, its lines and the human's choices.
  const RoundRecord& Record() const { return RoundLog; }
  // Whether a round of a game still played has begun: the one to take up again after a restart.
  bool RoundToResume() const { return State.GameRunning && RoundLog.Begun() && !Abandon; }

  bool LoopRunning() const { return LoopDepth > 0; }
  bool Abandoning() const { return Abandon; }
  bool HumanAsked() const { return Asked; }
  CardTable& Table() { return GameTable; }
  const CardTable& Table() const { return GameTable; }
  ScoreBook& Scores() { return Book; }
  const ScoreBook& Scores() const { return Book; }
  RoundScreen& Screen() { return GameScreen; }

  // What the round stands at.
  const RoundState& Round() const { return State; }
  // The picture buttons and the New game menu item, as last shown.
  const ButtonState& PlayButton() const { return playButton; }
  const ButtonState& TakeButton() const { return takeButton; }
  const ButtonState& DeclineButton() const { return declineButton; }
  bool NewGameEnabled() const { return NewGameAllowed; }
  // The seats' names, as the score table heads its columns and names the landlord.
  const SeatNameList& SeatNames() const { return Names; }
  void SetSeatName(int seat, std::string name) { Names[seat] = std::move(name); }

 private:
  // What the human has answered and the game has not acted on yet.
  enum class HumanAnswer : unsigned char { None, Take, Decline, PlaySelection, Pass, Choice, Continue, Stop };
  // Suspends the game until Ready() holds or the game is given up; a command that answers resumes it.
  template <typename Ready>
  struct InputWait;

  void BindEvents();
  void StartGame();
  void ChooseDeal();
  void HumanChose(const RecordedChoice& choice);
  Task<> PlayGames();
  Task<> PlayGame();
  Task<bool> PlayRound();
  void SetUpRound();
  Task<bool> DealRound();
  Task<> Bid();
  Task<> ComputersBid();
  Task<> MakeLandlord(int seat);
  Task<> PlayTurns();
  Task<> MakeTurn(int seat);
  Task<> HumanMove();
  Task<> ComputerMove(int seat);
  Task<TurnChoice> ComputerChoice(int seat, SeatPlayer& player);
  Task<> EndRound();
  void ScoreRound(int winner, int multiple, int landSeat, const std::string& landlordName);
  Task<bool> ShowKeptCards();
  Task<> PauseFor(PauseKind pause);
  void Answer(HumanAnswer answer);
  void WakeGame();
  void GiveUp();
  void Reveal(int seat);
  void ClearTrick();
  int RateHand(int seat, const CardTally& hand);
  void RankLead(int seat);
  void SetPlayButton(bool visible, bool enabled, std::string caption);
  void HidePlayButton();
  void SetBidButtons(bool visible);
  void EnableNewGame(bool enabled);

  CardTable& GameTable;
  ScoreBook& Book;
  RoundScreen& GameScreen;
  CardStage* Stage = nullptr;
  std::string RevealKeyA;
  std::string RevealKeyB;
  HandSplitter LotMaker;
  RankedLots* RatedLots = nullptr;  // where the bidding's search ranks the lots of a hand
  struct RatedHand {
    CardTally Hand;
    int Rating = 0;
    bool Valid = false;
  };
  std::array<RatedHand, kSeatCount + 1> RatedHands;
  std::array<SeatPlayer*, kSeatCount + 1> SeatPlayers{};
  // The round so far, for the seats' views: the cards each seat played and how often it passed.
  std::array<CardTally, kSeatCount + 1> PlayedBy;
  std::array<int, kSeatCount + 1> PassesBy{};
  RoundState State;
  SeatNameList Names{"", "乐乐", "笨笨", "玩家"};
  bool TableReady = false;
  std::string KeyBuffer;
  ButtonState playButton;
  ButtonState takeButton;
  ButtonState declineButton;
  bool NewGameAllowed = true;
  Task<> Game;
  std::coroutine_handle<> WaitingForHuman;  // the game, while it waits for an answer
  HumanAnswer Answered = HumanAnswer::None;
  TurnChoice HumanChoice;
  bool ScoreAnswerWanted = false;
  int LoopDepth = 0;
  bool Abandon = false;
  bool Exiting = false;
  bool RestartPending = false;
  bool Asked = false;
  bool MadeOrderDeals = false;
  bool Readable = false;
  std::optional<DealNumber> NextDeal;  // the deal of the next game's first round
  std::vector<RoundOutcome> ResumedRows;  // the rows the next game starts with
  RoundRecord RoundLog;
};

}  // namespace landlord
