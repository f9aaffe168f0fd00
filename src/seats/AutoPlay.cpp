// SPDX-License-Identifier: GPL-3.0-or-later
// One computer turn, as a list of stages. Each stage may end the turn with one play or one pass; the
// steps are numbered across the stages so that the whole decision reads top to bottom:
//
//   Start             1-4    rocket on the table, roles and codes, the search bound to Lots
//   Following         5      the whole hand at once, the partner going out, the search of answers
//   Leading           6      the whole hand at once, feeding a partner's last card, the search of lots
//   Lot choice        7-8    nothing to answer with, ChooseLot, the lot's plays by key
//   Landlord holds 2  9      a farmer leading leads no pair
//   Landlord holds 1  10     four cases by side and by leading or following
//   Neighbour out     11-13  a neighbour who can go out in one play
//   General           14-15  leading by rating, following when willing
#include <cassert>

#include "seats/ComputerPlayer.h"

#include "seats/CardArea.h"

namespace landlord {
namespace {

// A neighbour "can go out" when its whole hand is one play of fewer cards than this.
constexpr int kNearlyOut = 7;
// An opponent with this many cards left, whose whole hand is one play, is not chased yet.
constexpr int kStillFar = 6;
// First values above which the partner's play is left alone: a jack and up, and a king and up.
constexpr int kAboveTen = 8;
constexpr int kAboveQueen = 10;

int HighestHeld(const CardTally& hand) {
  for (int value = kHighestValue; value >= kLowestValue; --value) {
    if (hand.CountOf(value) > 0) return value;
  }
  return 0;
}

bool IsSingle(const CardTally& play) {
  return play.PatternCode() == kSingleCode;
}

bool IsBombOrRocket(const CardTally& play) {
  const Pattern code = play.PatternCode();
  return code == kBombCode || code == kRocketCode;
}

}  // namespace

TurnChoice ComputerPlayer::AutoPlay(const CardTally& tablePlay) {
  Decide(tablePlay);
  return Decision;
}

void ComputerPlayer::Decide(const CardTally& tablePlay) {
  if (StartTurn(tablePlay)) return;
  if (Leading() ? LeadWholeHandOrFeed() : FollowWholeHandOrPartner()) return;
  if (ChooseTheLot()) return;
  if (LandlordHoldsTwo()) return;
  if (LandlordHoldsOne()) return;
  if (NeighbourCanGoOut()) return;
  if (Leading()) {
    GeneralLeading();
  } else {
    GeneralFollowing();
  }
}

bool ComputerPlayer::Owns(int seat) const {
  return seat != 0 && seat == Reads.Owner();
}

// The choice keeps a copy of the play: the lists it lives in belong to the seat's searches.
void ComputerPlayer::Play(const CardTally& play) {
  assert(Decision.Kind == TurnChoice::Action::Nothing && "a turn makes one choice");
  Decision = TurnChoice::Play(play);
}

void ComputerPlayer::PlayValue(int value, int n) {
  CardTally play;
  play.Add(value, n);
  Play(play);
}

// The lowest value held at least N times; nothing when none is.
void ComputerPlayer::PlayLowest(int n) {
  if (n < 1) return;
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    if (Hand().CountOf(value) >= n) {
      PlayValue(value, n);
      return;
    }
  }
}

void ComputerPlayer::Pass() {
  assert(Decision.Kind == TurnChoice::Action::Nothing && "a turn makes one choice");
  Decision = TurnChoice::Pass();
}

void ComputerPlayer::PlayHighestSingle() {
  PlayValue(HighestHeld(Hand()), 1);
}

// Start.
bool ComputerPlayer::StartTurn(const CardTally& tablePlay) {
  Table = &tablePlay;
  // Only a computer turn acts.
  if (SeatComponent != nullptr && SeatComponent->Mode != TurnMode::Computer) return true;
  // Nothing beats the rocket.
  if (tablePlay.PatternCode() == kRocketCode) {
    Pass();
    return true;
  }
  // The whole-hand codes; the roles were read when the player was made.
  HandCode = Hand().PatternCode();
  UpCode = Reads.HandCode(UpNo);
  DownCode = Reads.HandCode(DownNo);
  PartnerCode = SeatSide == PartnerSide::Previous ? UpCode : SeatSide == PartnerSide::Next ? DownCode : Pattern();
  // Lots that already hold the lead's ranking of this very hand are kept for the lead's search.
  RankedLots& lots = Lots;
  LotMaker.OnFound = [&lots](HandSplitter& sender, const LotPath& path, int) { lots.Collect(sender, path); };
  LotsRanked = Leading() && RankedHand.Total() > 0 && RankedHand.SameCards(Hand());
  RankedHand.Clear();
  if (!LotsRanked) lots.Clear();
  return false;
}

// Following: the whole hand, the partner, the search.
bool ComputerPlayer::FollowWholeHandOrPartner() {
  const CardTally& table = *Table;
  // Out at once with the rocket, a bomb over anything but a bomb, or a higher play of the table's
  // pattern.
  if (!HandCode.Empty() &&
      (HandCode == kRocketCode || (HandCode == kBombCode && table.PatternCode() != kBombCode) ||
       Hand().Compare(table) == Comparison::SelfBeats)) {
    Play(Hand());
    return true;
  }
  // The partner owns the table and can go out: leave it be, unless the opponent moving next
  // is sure to let it through anyway.
  if (!PartnerCode.Empty() && Owns(PartnerSeat)) {
    if (SeatSide == PartnerSide::Next || (SeatSide == PartnerSide::Previous && Reads.CompareHand(OpponentSeat, table) != Comparison::OtherBeats)) {
      Pass();
      return true;
    }
  }
  // Otherwise the lots whose first play beats the table.
  Lots.Mode = Ranking::Beat;
  LotMaker.SearchBeating(Hand(), table);
  WholeHandLots = true;
  return false;
}

// Leading: the whole hand, feeding the partner, the search.
bool ComputerPlayer::LeadWholeHandOrFeed() {
  // The whole hand is one play. Four with two goes out only when an opponent neighbour holds
  // just one group as large as one attachment (and so could not answer it in parts); otherwise the
  // lower attachment leads and the four of a kind stays.
  if (!HandCode.Empty()) {
    if (HandCode.Family() == '4') {
      const auto oneAttachment = [this](Pattern code) {
        return !code.Empty() && code.Family() == '0' && code.Second() == HandCode.Second();
      };
      if ((SeatSide != PartnerSide::Previous && oneAttachment(UpCode)) || (SeatSide != PartnerSide::Next && oneAttachment(DownCode))) {
        Play(Hand());
      } else {
        PlayValue(Hand().ValueAt(3), Hand().CountAt(3));
      }
      return true;
    }
    Play(Hand());
    return true;
  }
  // The partner holds one card higher than our lowest: lead the lowest single to it.
  if (SeatSide != PartnerSide::None && PartnerCode == kSingleCode &&
      Reads.SingleAbove(PartnerSeat, Hand().KeyValue())) {
    PlayLowest(1);
    return true;
  }
  // Otherwise the lots of the whole hand, unless they are ranked already.
  Lots.Mode = Ranking::Lead;
  if (!LotsRanked) LotMaker.Decompose(Hand());
  WholeHandLots = true;
  return false;
}

// The choice of the lot.
bool ComputerPlayer::ChooseTheLot() {
  // Nothing beats the table.
  if (Lots.Count() == 0) {
    Pass();
    return true;
  }
  // Leading, every play of the lot stands by key; following, the answer stays first.
  const ChosenLot choice = ChooseLot();
  Classes = choice.Classes;
  const int k = choice.Index;
  Chosen = &Lots.Items(k);
  Chosen->SortByKey(FirstSortedPlay(Lots.Mode));
  return false;
}

// The landlord holds two cards (only for a farmer, only when leading).
bool ComputerPlayer::LandlordHoldsTwo() {
  // A pair could let the landlord out; lead anything else.
  if (SeatSide == PartnerSide::None || Reads.Count(OpponentSeat) != 2 || !Leading() || Classes.Weak + Classes.Controlled < 2) return false;
  for (int j = 1; j <= Chosen->Count(); ++j) {
    if (Chosen->Items(j).PatternCode() != kPairCode) {
      Play(Chosen->Items(j));
      return true;
    }
  }
  PlayLowest(1);
  return true;
}

// The landlord holds one card (only for a farmer).
bool ComputerPlayer::LandlordHoldsOne() {
  // Which side of the seat the landlord moves on, and whether the seat leads.
  if (SeatSide == PartnerSide::None || Reads.Count(OpponentSeat) != 1) return false;
  if (SeatSide == PartnerSide::Next) return Leading() ? LandlordHoldsOneDownLeading() : LandlordHoldsOneDownFollowing();
  return Leading() ? LandlordHoldsOneUpLeading() : LandlordHoldsOneUpFollowing();
}

bool ComputerPlayer::LandlordHoldsOneDownLeading() {
  // The landlord moves just before us, and we lead.
  const int i = FindSafeLot(0, 1);
  if (i > 0) {
    PlayByRating(Lots.Items(i));
  } else if (Classes.Weak + Classes.Controlled < 2) {
    PlayByRating(*Chosen);
  } else {
    for (int j = 1; j <= Chosen->Count(); ++j) {
      if (IsSingle(Chosen->Items(j))) {
        Play(Chosen->Items(j));
        return true;
      }
    }
    Play(Chosen->Items(1));
  }
  return true;
}

bool ComputerPlayer::LandlordHoldsOneDownFollowing() {
  // The landlord moves just before us, and we follow: answer unless it leaves more low single cards
  // than we hold now.
  const int i = FindSafeLot(1, 1);
  if (i > 0) {
    Play(Lots.Items(i).Items(1));
    return true;
  }
  const int top = Reads.HighestOutside();
  const CardTally& answer = Chosen->Items(1);
  int before = 0;
  int after = 0;
  for (int value = kLowestValue; value <= kHighestValue && value < top; ++value) {
    if (Hand().CountOf(value) == 1) ++before;
    if (Hand().CountOf(value) - answer.CountOf(value) == 1) ++after;
  }
  if (after > before) {
    Pass();
  } else {
    Play(answer);
  }
  return true;
}

bool ComputerPlayer::LandlordHoldsOneUpLeading() {
  // The landlord moves just after us, and we lead: no low single it could go out over.
  const int i = FindSafeLot(0, 1);
  if (i > 0) {
    PlayByRating(Lots.Items(i));
    return true;
  }
  const int top = Reads.HighestOutside();
  if (Classes.Weak + Classes.Controlled >= 2) {
    for (int j = 1; j <= Chosen->Count(); ++j) {
      const CardTally& play = Chosen->Items(j);
      if (play.PatternCode() == kPairCode && play.ValueAt(1) < top) {
        Play(play);
        return true;
      }
    }
    for (int j = 1; j <= Chosen->Count(); ++j) {
      const CardTally& play = Chosen->Items(j);
      if (play.Total() > 1 && play.ValueAt(1) < top) {
        Play(play);
        return true;
      }
    }
  } else {
    for (int j = 1; j <= Chosen->Count(); ++j) {
      if (Chosen->Items(j).Total() > 1) {
        Play(Chosen->Items(j));
        return true;
      }
    }
  }
  // A single of the highest value held, whether or not it reaches the highest card outside.
  PlayHighestSingle();
  return true;
}

bool ComputerPlayer::LandlordHoldsOneUpFollowing() {
  // The landlord moves just after us, and we follow. Returns false, for the rules of a neighbour who
  // can go out, when the table's play is not a single.
  const int i = FindSafeLot(1, 1);
  if (i > 0) {
    Play(Lots.Items(i).Items(1));
    return true;
  }
  const CardTally& table = *Table;
  if (Owns(PartnerSeat) && table.Total() > 1) {
    Pass();
    return true;
  }
  if (!IsSingle(table)) return false;
  const int highest = HighestHeld(Hand());
  if (highest > table.ValueAt(1)) {
    PlayValue(highest, 1);
  } else {
    Pass();
  }
  return true;
}

// A neighbour can go out in one play.
bool ComputerPlayer::NeighbourCanGoOut() {
  // Partner and opponent alike.
  const bool upNearlyOut = !UpCode.Empty() && Reads.Count(UpNo) < kNearlyOut;
  const bool downNearlyOut = !DownCode.Empty() && Reads.Count(DownNo) < kNearlyOut;
  if (!upNearlyOut && !downNearlyOut) return false;
  if (Leading()) {
    NeighbourCanGoOutLeading();
  } else {
    NeighbourCanGoOutFollowing();
  }
  return true;
}

void ComputerPlayer::NeighbourCanGoOutFollowing() {
  const CardTally& table = *Table;
  const CardTally& answer = Chosen->Items(1);
  // The landlord answers.
  if (SeatSide == PartnerSide::None) {
    Play(answer);
    return;
  }
  const Pattern opponentCode = OpponentSeat == UpNo ? UpCode : DownCode;
  // Over the partner's play only when the opponent could go out over it with one or two
  // cards; then with the highest answer there is.
  if (Owns(PartnerSeat)) {
    if (Reads.CompareHand(OpponentSeat, table) == Comparison::OtherBeats &&
        (opponentCode == kSingleCode || opponentCode == kPairCode)) {
      // An answer stands first in its lot in any order, so the lots are read as they stand.
      const RankedLots& lots = Lots;
      int pick = 1;
      for (int m = 2; m <= lots.Count(); ++m) {
        if (lots.Unordered(pick).Items(1).Compare(lots.Unordered(m).Items(1)) == Comparison::OtherBeats)
          pick = m;
      }
      Play(lots.Items(pick).Items(1));
    } else {
      Pass();
    }
    return;
  }
  // Over the opponent's play, which it could follow by going out.
  if (Owns(OpponentSeat) && !opponentCode.Empty()) {
    const bool partnerGoesOut = Reads.CompareHand(PartnerSeat, table) == Comparison::SelfBeats;
    // The partner's answer is asked before SpoilsHand, which searches the whole hand.
    const bool leaveIt = partnerGoesOut || Reads.Count(OpponentSeat) >= kStillFar ||
                         (SeatSide == PartnerSide::Next && !Reads.NoneBeats(PartnerSeat, table) &&
                          SpoilsHand(*Chosen));
    if (leaveIt) {
      Pass();
    } else {
      Play(answer);
    }
    return;
  }
  // In every other case, answer.
  Play(answer);
}

void ComputerPlayer::NeighbourCanGoOutLeading() {
  // With a partner who can go out: feed it, unless both neighbours' hands are of one code;
  // then keep off the opponent's.
  int targets[2] = {0, 0};
  bool feeding = false;
  if (SeatSide != PartnerSide::None && !PartnerCode.Empty()) {
    feeding = UpCode != DownCode;
    targets[0] = feeding ? PartnerSeat : OpponentSeat;
  } else {
    // Keep off every opponent neighbour who can go out in one play.
    int n = 0;
    if (SeatSide != PartnerSide::Previous && !UpCode.Empty()) targets[n++] = UpNo;
    if (SeatSide != PartnerSide::Next && !DownCode.Empty()) targets[n++] = DownNo;
    if (Classes.Weak > 1) {
      Play(Chosen->Items(1));
      return;
    }
  }
  // Feeding: the first play the partner's hand beats. Avoiding: the first play whose code
  // differs from the code of one of the targets.
  for (int j = 1; j <= Chosen->Count(); ++j) {
    const CardTally& play = Chosen->Items(j);
    bool take = false;
    if (feeding) {
      take = Reads.CompareHand(targets[0], play) == Comparison::SelfBeats;
    } else {
      for (const int target : targets) {
        if (target != 0 && play.PatternCode() != (target == UpNo ? UpCode : DownCode)) take = true;
      }
    }
    if (take) {
      Play(play);
      return;
    }
  }
  // None suits: the lot's first play.
  Play(Chosen->Items(1));
}

// General rules.
void ComputerPlayer::GeneralLeading() {
  // The first play that fits the lot's counts of weak and controlled plays.
  const Lot& lot = *Chosen;
  LotRatings ratings;
  RateLot(lot, ratings);
  int j = 1;
  for (int m = 1; m <= lot.Count(); ++m) {
    const int rating = ratings[m];
    bool fits = false;
    if (Classes.Weak < 2) {
      fits = (lot.IsLowest(m) && Classes.Controlled >= 1 && rating == kControlledRating) ||
             (Classes.Controlled == 0 && (rating == kUnbeatableRating || rating == kLackedRating));
    } else if (Classes.Controlled >= 1) {
      fits = rating == kControlledRating && lot.IsLowest(m);
    } else {
      fits = rating == kExposedRating || rating == kLackedRating;
    }
    if (fits) {
      j = m;
      break;
    }
  }
  // The farmer before the landlord leads the highest single still worth leading.
  if (IsSingle(lot.Items(j)) && SeatSide == PartnerSide::Previous) j = RaiseSingle(j, 1);
  // The play found, raised or not.
  Play(lot.Items(j));
}

// The highest single of the chosen lot above play Best, scanning from play From, that the opponents
// can beat and the hand holds a higher card than.
int ComputerPlayer::RaiseSingle(int best, int from) {
  const Lot& lot = *Chosen;
  for (int m = from; m <= lot.Count(); ++m) {
    const CardTally& play = lot.Items(m);
    if (m != best && IsSingle(play) && play.ValueAt(1) > lot.Items(best).ValueAt(1) && !Unbeatable(play) &&
        !Hand().NoneAbove(play.ValueAt(1))) {
      best = m;
    }
  }
  return best;
}

void ComputerPlayer::GeneralFollowing() {
  // The candidate is the lot's first play, the one that beats the table.
  const CardTally& candidate = Chosen->Items(1);
  // Few weak plays: answer, but leave the partner's play be when our answer is one of the
  // few controls the hand has.
  if (Classes.Weak < 2) {
    if (Unbeatable(candidate) && Classes.Weak + Classes.Controlled >= 2 && SeatSide != PartnerSide::None && Owns(PartnerSeat)) {
      Pass();
    } else {
      Play(candidate);
    }
    return;
  }
  // Many weak plays: answer only when willing to; a single before the landlord is raised.
  if (!WillingToBeat(candidate)) {
    Pass();
    return;
  }
  if (IsSingle(candidate) && SeatSide == PartnerSide::Previous) {
    Play(Chosen->Items(RaiseSingle(1, 2)));
  } else {
    Play(candidate);
  }
}

// Whether to beat the table with a lot of at least two weak plays: the tests in order.
bool ComputerPlayer::WillingToBeat(const CardTally& candidate) {
  const CardTally& table = *Table;
  const bool partnerOwns = SeatSide != PartnerSide::None && Owns(PartnerSeat);
  // Over the partner only before the landlord, and only when the landlord could beat it.
  bool willing = true;
  if (partnerOwns) willing = SeatSide == PartnerSide::Previous && !Unbeatable(table);
  // Keep a high control rather than cover the partner's play.
  if (SeatSide == PartnerSide::Previous && partnerOwns && Unbeatable(candidate) && candidate.ValueAt(1) > kAboveTen) {
    willing = false;
  }
  // A bomb or the rocket only with another in the lot, against an opponent nearly out.
  if (IsBombOrRocket(candidate)) {
    const bool upNear = SeatSide != PartnerSide::Previous && Owns(UpNo) && Reads.Count(UpNo) < kNearlyOut;
    const bool downNear = SeatSide != PartnerSide::Next && Owns(DownNo) && Reads.Count(DownNo) < kNearlyOut;
    willing = CountBombs(*Chosen) >= 2 && (upNear || downNear);
  }
  // Whether answering spoils the hand is asked last, below: it searches the whole hand, and every
  // test here is a plain condition on the position, so the order they are asked in does not change
  // the answer.
  // The landlord answers when it keeps the upper hand afterwards.
  if (willing && SeatSide == PartnerSide::None) {
    const int first = candidate.ValueAt(1);
    const int highCards = Hand().CountOf(kTwoValue) + Hand().CountOf(kSmallJoker) + Hand().CountOf(kBigJoker);
    willing = Unbeatable(candidate) || !Hand().NoneAbove(first) ||
              Hand().CountOf(first) > candidate.CountAt(1) || Hand().Total() == candidate.Total() + 1 ||
              (first >= kTwoValue && highCards > candidate.CountAt(1));
    if (Owns(UpNo) && Unbeatable(candidate) && first == HighestHeld(Hand()) &&
        table.ValueAt(1) > kAboveTen) {
      willing = false;
    }
  }
  // Not over the partner's play of a king or higher, before the landlord.
  if (SeatSide == PartnerSide::Previous && partnerOwns && table.ValueAt(1) > kAboveQueen) willing = false;
  // Never when answering spoils the hand.
  return willing && !SpoilsHand(*Chosen);
}

}  // namespace landlord
