// SPDX-License-Identifier: GPL-3.0-or-later
// ComputerPlayer: one turn of a computer seat, and the ratings it judges plays by.
//
// The classic player sees every hand at the table; the same rules also play from a seat's own view
// (the fair player): every question about a neighbour goes through TableReads. It splits its own hand into lots (decompositions into
// plays), rates every play of a lot by how safe it is against the opponents' hands, chooses a lot and
// plays from it: the turn's choice, which the seat then carries out (CardArea::Perform). An object lives
// for one decision only: the roles, the chosen lot and the caches are the state of that turn, and
// nothing carries over to the next. The decision is deterministic.
//
// The ratings ask the opponents' hands the same two questions (can they beat this play within its
// pattern, can they form its pattern at all) many times per decision, and compare every play of a lot
// with the others. While the hands stand still both answers depend only on the play's pattern and
// first value, so the opponents are asked once per pattern (what they can supply of it), and each
// distinct play's pattern and standing are kept for the length of the turn (PlayRatings.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>

#include "rules/Lot.h"
#include "rules/CardTally.h"
#include "rules/RankedLots.h"
#include "seats/TableReads.h"
#include "seats/TurnChoice.h"

namespace landlord {

class CardArea;

// The scratch searches of one computer player (a seat component has its own).
struct PlayerScratch {
  RankedLots Lots;
  HandSplitter LotMaker;
  HandSplitter SpareLotMaker;
  CardTally RankedHand;
};

// Where the seat sits relative to its partner: the partner moves just before it (Previous), just
// after it (Next), or the seat is the landlord and has none (None).
enum class PartnerSide : std::uint8_t { Previous, Next, None };

// Play ratings, from safest to most exposed.
inline constexpr int kRocketRating = 15;     // the rocket
inline constexpr int kBombRating = 10;       // four of a kind
inline constexpr int kUnbeatableRating = 7;  // opponents can form the pattern but not beat the play
inline constexpr int kLackedRating = 5;      // no opponent can form the pattern at all
inline constexpr int kControlledRating = 4;  // beatable, lowest of its pattern, a higher unbeatable one held
inline constexpr int kCoveredRating = 2;     // beatable, a higher unbeatable play of its pattern held
inline constexpr int kExposedRating = 1;     // beatable and nothing of its pattern stops them
inline constexpr int kTwinRating = 0;        // beatable, and another play of the lot is its equal
inline constexpr int kBeatable = -1;         // not rated yet: beatable, the rest of the lot decides

// What the ratings need of one play, kept once per distinct play for the length of a decision.
// Filled in as a whole when a play is first met (ComputerPlayer::Learn).
struct PlayFacts {
  std::uint64_t Key;  // the cards, packed; 0 for an empty play
  Pattern Code;
  std::int8_t First;  // ValueAt(1)
  bool AllowBomb;
  std::uint8_t Slot;  // the pattern's entry in the turn's table of patterns
  bool Lacked;        // no opponent forms the pattern
  std::int8_t Top;    // no opponent beats a play of the pattern from this first value on
  // The rating by rules 1 to 4 (bomb, rocket, lacked, unbeatable), or kBeatable when they pass it on
  // to the rules that weigh the rest of the lot.
  std::int8_t Standing;

  bool Unbeatable() const { return First >= Top; }
  // CardTally::Compare of the two plays; plays of one pattern are the common case.
  Comparison Compare(const PlayFacts& other) const {
    if (Key == 0) return Comparison::OtherBeats;  // an empty play
    if (Code == other.Code) {
      if (Code.Empty()) return Comparison::NotComparable;
      return other.First > First ? Comparison::OtherBeats : other.First < First ? Comparison::SelfBeats : Comparison::Equal;
    }
    if (!AllowBomb || Code.Empty() || other.Code.Empty()) return Comparison::NotComparable;
    if (Code == kRocketCode) return Comparison::SelfBeats;
    if (other.Code == kRocketCode) return Comparison::OtherBeats;
    if (Code == kBombCode) return Comparison::SelfBeats;
    if (other.Code == kBombCode) return Comparison::OtherBeats;
    return Comparison::NotComparable;
  }
};

// What the opponents can supply of one pattern (TableReads::Supply), asked of their hands when a
// play of the pattern is first rated in a decision.
struct PatternFacts {
  Pattern Code;
  bool Asked = false;
  bool Lacked = false;  // no opponent forms the pattern
  int Top = 0;          // a play of the pattern is unbeatable from this first value on
};

// How many plays of a lot are weak (rated 1 or 2), controlled (4) and strong (5 and up).
struct PlayClasses {
  int Weak = 0;
  int Controlled = 0;
  int Strong = 0;
};

struct LotRating {
  int Mean = 0;
  PlayClasses Classes;
};

struct ChosenLot {
  int Index = 0;
  PlayClasses Classes;
};

class ComputerPlayer {
 public:
  // Reads the roles from the isLandlord flags of the seat and its two neighbours; the neighbours' hands
  // are read as they lie (ClassicReads), and the seat's own searches are used.
  explicit ComputerPlayer(CardArea& seat);
  // The same rules over any reads of the table, with searches of their own. The player acts whatever
  // the seat's Mode.
  ComputerPlayer(TableReads& reads, PlayerScratch& scratch);
  ComputerPlayer(const ComputerPlayer&) = delete;
  ComputerPlayer& operator=(const ComputerPlayer&) = delete;

  // One turn's choice: one play or one pass; nothing unless the seat's Mode is TurnMode::Computer.
  // TablePlay is empty when the seat leads. No card moves: the seat performs the choice.
  TurnChoice AutoPlay(const CardTally& tablePlay);
  // The choice made so far (by AutoPlay, or by one of the choices below called on its own).
  const TurnChoice& Choice() const { return Decision; }

  // Roles. Partner and Opponent as components only for a player made from a seat component.
  PartnerSide Side() const { return SeatSide; }
  int PartnerNo() const { return PartnerSeat; }
  int OpponentNo() const { return OpponentSeat; }
  CardArea* Partner() const;
  CardArea& Opponent() const;

  // Ratings against the opponent hands (the neighbours whose isLandlord differs from the seat's).
  bool Unbeatable(const CardTally& play);
  bool OpponentsLack(const CardTally& play);
  static bool HasTwin(const Lot& lot, int index);
  bool Covered(const Lot& lot, int index, bool strict);
  int PlayRating(const Lot& lot, int index);
  // (sum of the play ratings * 10) div plays, and the lot's plays by class.
  LotRating MeanRating(const Lot& lot);

  // Choices over the seat's Lots. The chosen lot's number (0 when there is none) and its classes.
  // Only lots rated within the window of the best one are weighed.
  static constexpr int kChooseWindow = 4;
  // The least worth of a lot that the landlord's first lead reads, from the best rating of its hand.
  // Neither neighbour can go out in one play yet, and no farmer's stage applies, so only ChooseLot
  // reads the lots, within its window: the lead's list may leave out every lot worth less.
  static int LeastWorthReadByFirstLead(int bestRating) { return bestRating - 1 - kChooseWindow; }
  ChosenLot ChooseLot();
  bool SpoilsHand(const Lot& lot);
  static int CountBombs(const Lot& lot);
  int FindSafeLot(int needUnbeatable, int maxCards);
  void PlayByRating(const Lot& lot);

 private:
  // The turn's cache of play facts (PlayRatings.cpp), its table of patterns, and the facts of the
  // plays of one lot.
  static constexpr int kCacheSlots = 512;
  // PatternCode gives one of 36 codes, the empty one included.
  static constexpr int kPatternSlots = 40;
  static constexpr int kMaxPlays = Lot::kMaxPlays;
  struct LotFacts {
    int Count = 0;
    std::array<const PlayFacts*, kMaxPlays + 1> Play;  // 1..Count
    // Bit v is set when a play of the pattern has first value v; Twice, when two or more have.
    std::array<std::uint16_t, kPatternSlots> Held{};
    std::array<std::uint16_t, kPatternSlots> Twice{};
  };
  using LotRatings = std::array<int, kMaxPlays + 1>;  // 1..Count
  PlayFacts& Facts(const CardTally& play, PlayFacts& spare);
  PlayFacts& Probe(const CardTally& play, std::uint64_t key, PlayFacts& spare);
  PlayFacts& Learn(const CardTally& play, std::uint64_t key, PlayFacts& facts);
  std::uint8_t PatternSlot(Pattern code);
  const PatternFacts& Supply(int slot, const CardTally& play);
  void GatherFacts(const Lot& lot, LotFacts& facts);
  int RateInLot(const LotFacts& facts, int index);
  // Rules 5 to 7 by comparing the play with every other play of the lot.
  void RateByComparing(const LotFacts& facts, int index, bool& twin, bool& lowest, bool& covered);
  void RateLot(const Lot& lot, LotRatings& ratings);

  // The stages of a turn (AutoPlay.cpp); each returns true when it has ended the turn.
  bool StartTurn(const CardTally& tablePlay);
  bool FollowWholeHandOrPartner();
  bool LeadWholeHandOrFeed();
  bool ChooseTheLot();
  bool LandlordHoldsTwo();
  bool LandlordHoldsOne();
  bool LandlordHoldsOneDownLeading();
  bool LandlordHoldsOneDownFollowing();
  bool LandlordHoldsOneUpLeading();
  bool LandlordHoldsOneUpFollowing();
  bool NeighbourCanGoOut();
  void NeighbourCanGoOutFollowing();
  void NeighbourCanGoOutLeading();
  void GeneralLeading();
  void GeneralFollowing();
  bool WillingToBeat(const CardTally& candidate);
  int RaiseSingle(int best, int from);

  // Small helpers of the stages.
  void ReadRoles();
  bool Owns(int seat) const;
  bool Leading() const { return Table->Total() == 0; }
  void Decide(const CardTally& tablePlay);
  void Play(const CardTally& play);
  void PlayValue(int value, int n);
  void PlayLowest(int n);
  void Pass();
  void PlayHighestSingle();
  const CardTally& Hand() const;

  CardArea* SeatComponent = nullptr;  // the seat component, for the classic player
  std::optional<ClassicReads> SeatReads;
  TableReads& Reads;
  RankedLots& Lots;
  HandSplitter& LotMaker;
  HandSplitter& SpareLotMaker;
  CardTally& RankedHand;
  int SeatNo = 0;
  int UpNo = 0;
  int DownNo = 0;
  PartnerSide SeatSide = PartnerSide::None;
  int PartnerSeat = 0;  // 0: none
  int OpponentSeat = 0;

  // The turn's state.
  TurnChoice Decision;
  const CardTally* Table = nullptr;
  Pattern HandCode;             // H
  Pattern UpCode;               // U
  Pattern DownCode;             // D
  Pattern PartnerCode;          // P
  Lot* Chosen = nullptr;  // L
  bool LotsRanked = false;           // Lots already hold the lead's lots of the hand
  bool WholeHandLots = false;        // every lot of Lots holds the whole hand (a search filled them)
  PlayClasses Classes;  // of the chosen lot

  // A decision meets a few dozen plays: only the bit set of the slots in use is cleared for it, and
  // a slot is constructed when it is taken, so that none is initialised for nothing.
  bool SlotUsed(std::uint64_t at) const { return (CacheUsed[at / 64] >> (at % 64) & 1) != 0; }
  PlayFacts& CacheSlot(std::uint64_t at) {
    return *std::launder(reinterpret_cast<PlayFacts*>(CacheStore.data() + at * sizeof(PlayFacts)));
  }
  alignas(PlayFacts) std::array<std::byte, kCacheSlots * sizeof(PlayFacts)> CacheStore;
  std::array<std::uint64_t, kCacheSlots / 64> CacheUsed{};
  // The facts of the plays of the lot being rated that the cache holds no slot for.
  std::array<PlayFacts, kMaxPlays + 1> LotSpare;
  std::array<PatternFacts, kPatternSlots> Patterns;
  int PatternCount = 0;
};

}  // namespace landlord
