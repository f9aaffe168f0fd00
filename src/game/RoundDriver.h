// SPDX-License-Identifier: GPL-3.0-or-later
// TRoundDriver: the game loop, from the deal to the score table, round after round.
//
// One call of New game plays a whole game. The loop suspends itself where it waits for the human (the
// bid, a turn) and in the landlord pauses by calling the screen, which on the desktop runs the event
// loop meanwhile; every command the user gives then runs nested inside the loop's call, and the flags
// below are the only channel between those handlers and the suspended loop. There is one thread and
// nothing is locked.
//
// Two commands may arrive at any moment. Exit gives the game up for good; New game during a round
// gives the round up without scoring it and starts a fresh game once the interrupted loop has
// unwound, so there is never a second loop nested in the first. Both set Abandoning, which every wait,
// pause and loop of the driver honours: RoundOver alone would not do, since the round set-up clears it
// after the deal.
//
// The driver judges no cards itself: legality and comparison come from the card arrays, the hands and
// the computer's play from the seats, the deal from the deck.
#pragma once

#include <array>
#include <string>

#include "game/RoundScreen.h"
#include "game/ScoreBook.h"
#include "game/Table.h"
#include "rules/CardArray.h"
#include "rules/CardLot.h"
#include "rules/CardStage.h"
#include "rules/LotList.h"

namespace landlord {

inline constexpr int kCardsPerHand = 17;
inline constexpr int kKeptCardCount = 3;
inline constexpr int kKeptCardPause = 50000;   // passes after each kept card is turned
inline constexpr int kLandlordPause = 100000;  // passes before the landlord takes them
inline constexpr const char* kTakeCaption = "当地主";
inline constexpr const char* kDeclineCaption = "不当";

class TRoundDriver {
 public:
  // Binds the seats' events to the driver's handlers. Stage is where the deck creates its cards.
  TRoundDriver(TTable& table, TScoreBook& scores, TRoundScreen& screen, TCardStage* stage = nullptr);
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

  // Handlers of the seats' events.
  void MulCard3CanOut(TMulCard& sender, const TCardArray& cards);
  void MulCard3CanPass(TMulCard& sender);
  void MulCard3StartPopCard(TMulCard& sender, const TCardArray& cards);
  void MulCard3DeleteCard(TMulCard& sender, TCard& card);
  void MulCard1Pass(TMulCard& sender);
  void MulCard2Pass(TMulCard& sender);
  void MakeOneLot(TCardLot& sender, const TLotPath& path, int worth);

  void SetLandPower(int seat);
  void ShowRecord(int winner, int multiple, int landSeat, const std::string& landlordName);

  // For a screen that moves for the human itself (landlord-sim): ends the human's turn after the seat
  // has played through its own events or passed.
  void FinishHumanTurn() { HumanTurn = false; }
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
  void BindEvents();
  void N1Click();
  bool PlayRound();
  void SetUpRound();
  bool DealRound();
  void Bid();
  void ComputersBid();
  void PlayTurns();
  void MakeTurn(int seat);
  void HumanMove();
  void ComputerMove(int seat);
  void EndRound();
  bool ShowKeptCards();
  void GiveUp();
  void Reveal(int seat);
  int RateHand(TMulCard& seat, const TCardArray& hand);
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
  int LoopDepth = 0;
  bool Abandon = false;
  bool Exiting = false;
  bool RestartPending = false;
  bool Asked = false;
};

}  // namespace landlord
