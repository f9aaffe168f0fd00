// SPDX-License-Identifier: GPL-3.0-or-later
// TRoundDriver: the game loop, from the deal to the score table, round after round.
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
// The driver judges no cards itself: legality and comparison come from the card arrays, the hands and
// the computer's play from the seats, the deal from the deck.
#pragma once

#include <array>
#include <coroutine>
#include <string>

#include "game/RoundScreen.h"
#include "game/ScoreBook.h"
#include "game/Table.h"
#include "rules/CardArray.h"
#include "rules/CardLot.h"
#include "rules/CardStage.h"
#include "rules/LotList.h"
#include "rules/Task.h"
#include "seats/SeatPlayer.h"
#include "seats/SeatView.h"

namespace landlord {

inline constexpr int kCardsPerHand = 17;
inline constexpr int kKeptCardCount = 3;
inline constexpr const char* kTakeCaption = "当地主";
inline constexpr const char* kDeclineCaption = "不当";

class TRoundDriver {
 public:
  // Binds the seats' events to the driver's handlers. Stage is where the deck creates its cards.
  TRoundDriver(TTable& table, TScoreBook& scores, TRoundScreen& screen, TCardStage* stage = nullptr);
  ~TRoundDriver();
  TRoundDriver(const TRoundDriver&) = delete;
  TRoundDriver& operator=(const TRoundDriver&) = delete;

  void SetCardStage(TCardStage* stage) { Stage = stage; }
  // The two reveal key sequences, as the window decoded them.
  void SetRevealKeys(std::string first, std::string second);

  // Commands.
  void SpeedButton1Click();  // New game
  void SpeedButton6Click();  // view the score table
  void N9Click();            // Exit
  void Button1Click();       // play or pass
  void Button6Click();       // take the landlord role
  void Button7Click();       // decline: the computers' ratings choose
  void FormKeyPress(char key);
  // The score table's answer after a round; ignored at other times.
  void AnswerScoreTable(TScoreAnswer answer);
  // For a screen that moves for the human itself (landlord-sim): the human's turn is this choice.
  void MoveForHuman(const TTurnChoice& choice);

  // Handlers of the seats' events.
  void MulCard3CanOut(TMulCard& sender, const TCardArray& cards);
  void MulCard3CanPass(TMulCard& sender);
  void MulCard3StartPopCard(TMulCard& sender, const TCardArray& cards);
  Task<> MulCard3DeleteCard(TMulCard& sender, TCard& card);
  void MulCard1Pass(TMulCard& sender);
  void MulCard2Pass(TMulCard& sender);
  void MakeOneLot(TCardLot& sender, const TLotPath& path, int worth);

  // The player that moves a seat from its view instead of the classic player (null: the classic
  // one). The driver does not own it; the headless screen asks it for seat 3 too.
  void SetSeatPlayer(int seat, SeatPlayer* player) { SeatPlayers[seat] = player; }
  SeatPlayer* SeatPlayerOf(int seat) const { return SeatPlayers[seat]; }
  // What the seat may see of the round so far (the plays and passes are recorded turn by turn).
  SeatView ViewOf(int seat) const;

  // Rating of a seat's hand with the three kept cards added, as the computers' bidding rates a hand.
  int KeptCardRating(int seat);

  bool LoopRunning() const { return LoopDepth > 0; }
  bool Abandoning() const { return Abandon; }
  bool HumanAsked() const { return Asked; }
  TTable& Table() { return GameTable; }
  const TTable& Table() const { return GameTable; }
  TScoreBook& Scores() { return Book; }
  TRoundScreen& Screen() { return RoundScreen; }

  // Driver state.
  bool GameRunning = false;
  bool RoundOver = false;
  bool LandDecided = false;
  bool HumanTurn = false;
  int TableOwner = 0;
  int LastWinner = 1;
  int LandSeat = 1;
  int Multiple = 1;
  int BombCount = 0;
  bool OnlyLandPlayed = true;
  TCardArray TablePlay;
  TCardArray NewPlay;
  TSeatNames SeatNames{"", "乐乐", "笨笨", "玩家"};
  bool TableReady = false;
  std::string KeyBuffer;
  // The picture buttons and the New game menu item, as last shown.
  TButtonState Button1;
  TButtonState Button6;
  TButtonState Button7;
  bool N1Enabled = true;

 private:
  // What the human has answered and the game has not acted on yet.
  enum class THumanAnswer : unsigned char { None, Take, Decline, PlaySelection, Pass, Choice, Continue, Stop };
  // Suspends the game until Ready() holds or the game is given up; a command that answers resumes it.
  template <typename Ready>
  struct TInputWait;

  void BindEvents();
  Task<> PlayGames();
  Task<> N1Click();
  Task<bool> PlayRound();
  void SetUpRound();
  Task<bool> DealRound();
  Task<> Bid();
  Task<> ComputersBid();
  Task<> SetLandPower(int seat);
  Task<> PlayTurns();
  Task<> MakeTurn(int seat);
  Task<> HumanMove();
  Task<> ComputerMove(int seat);
  Task<TTurnChoice> ComputerChoice(int seat);
  Task<> EndRound();
  void ScoreRound(int winner, int multiple, int landSeat, const std::string& landlordName);
  Task<bool> ShowKeptCards();
  Task<> PauseFor(TPause pause);
  void Answer(THumanAnswer answer);
  void WakeGame();
  void GiveUp();
  void Reveal(int seat);
  int RateHand(TMulCard& seat, const TCardArray& hand);
  void RankLead(TMulCard& seat, const TCardArray& hand);
  void SetButton1(bool visible, bool enabled, std::string caption);
  void HideButton1();
  void SetBidButtons(bool visible);
  void SetN1(bool enabled);

  TTable& GameTable;
  TScoreBook& Book;
  TRoundScreen& RoundScreen;
  TCardStage* Stage = nullptr;
  std::string RevealKeyA;
  std::string RevealKeyB;
  TCardLot LotMaker;
  TCardLotList* RatedLots = nullptr;  // where the bidding's search ranks the lots of a hand
  struct TRatedHand {
    TCardArray Hand;
    int Rating = 0;
    bool Valid = false;
  };
  std::array<TRatedHand, kSeatCount + 1> RatedHands;
  std::array<SeatPlayer*, kSeatCount + 1> SeatPlayers{};
  // The round so far, for the seats' views: the cards each seat played and how often it passed.
  std::array<TCardArray, kSeatCount + 1> PlayedBy;
  std::array<int, kSeatCount + 1> PassesBy{};
  Task<> Game;
  std::coroutine_handle<> WaitingForHuman;  // the game, while it waits for an answer
  THumanAnswer Answered = THumanAnswer::None;
  TTurnChoice HumanChoice;
  bool ScoreAnswerWanted = false;
  int LoopDepth = 0;
  bool Abandon = false;
  bool Exiting = false;
  bool RestartPending = false;
  bool Asked = false;
};

}  // namespace landlord
