// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SelfplayCheck.h"

#include <array>
#include <cstdint>
#include <unordered_set>

#include "rules/Notation.h"

namespace landlord::sim {
namespace {

// Follows a game through the observer's events and stops it at the first broken rule. TurnStarting
// stores the hand and the play to beat, PlayStarted stores what is announced, and TurnMade
// compares both with what was really played, so these must come in that order within a turn. Owner
// carries over from turn to turn and tells who may lead. The helper checks return a reason, empty
// when all is well, which Fail records together with the current round and turn. The state of the
// table is recounted from the card objects after a deal, after the landlord is chosen and after
// each turn.
constexpr int kSuitsPerValue = 4;

std::string SeatText(int seat) {
  return "seat " + std::to_string(seat);
}

// Value and suit of a card object are a valid identity.
bool ValidIdentity(const Card& card) {
  // Cards above the two have no suits of their own, so kSpades is the one suit accepted for them.
  if (card.Value() > kTwoValue) return card.Suit() == kSpades;
  return card.Suit() >= kSpades && card.Suit() <= kSuitsPerValue;
}

CardTally TallyOf(const CardArea& component) {
  CardTally tally;
  for (int i = 1; i <= component.Count(); ++i)
    tally.AddCard(component.GetCard(i)->Value());
  return tally;
}

}  // namespace

// An empty reason does nothing, so callers can pass a check's result straight in. Callers also
// carry on after a failure, and the test for an earlier one keeps their later findings from
// replacing the first.
void SelfplayCheck::Fail(RoundDriver& driver, const std::string& reason) {
  if (Failed() || reason.empty()) return;
  Failure = reason;
  FailedRound = CurrentRound;
  FailedTurn = CurrentTurn;
  driver.Exit();
}

void SelfplayCheck::RoundDealt(RoundDriver& driver) {
  CurrentRound = driver.Scores().RecordCount() + 1;
  CurrentTurn = 0;
  Owner = 0;
  const CardTable& table = driver.Table();
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    if (table.Hand(seat).Count() != kCardsPerHand) Fail(driver, SeatText(seat) + " was not dealt 17 cards");
  }
  for (int i = 1; i <= kKeptCardCount; ++i) {
    if (table.Kept(i).Count() != 1) Fail(driver, "a kept-card area does not hold one card");
  }
  // The kept cards still lie apart from the hands at this point, so they have to be counted
  // separately.
  CheckTable(driver, true);
}

void SelfplayCheck::LandlordChosen(RoundDriver& driver, int seat, bool) {
  if (driver.Table().Hand(seat).Count() != kCardsPerHand + kKeptCardCount)
    Fail(driver, "the landlord does not hold 20 cards");
  // Making the landlord the owner means that the first lead must come from that seat.
  Owner = seat;
  CheckTable(driver, false);
}

void SelfplayCheck::TurnStarting(RoundDriver& driver, int seat) {
  TurnStarting(driver, seat, driver.Round().TablePlay);
}

void SelfplayCheck::TurnStarting(RoundDriver& driver, int seat, const CardTally& toBeat) {
  ++CurrentTurn;
  ToBeat.Assign(toBeat);
  Fail(driver, TurnIsInOrder(seat));
  // The hand is stored before the play because PlayIsLegal compares it with what is left
  // afterwards.
  Before.Assign(driver.Table().Hand(seat).CardArray());
  Announced.Clear();
  AnyAnnounced = false;
}

void SelfplayCheck::PlayStarted(RoundDriver& driver, int seat, const CardTally& cards) {
  if (AnyAnnounced) Fail(driver, SeatText(seat) + " announced two plays in one turn");
  Announced.Assign(cards);
  AnyAnnounced = true;
}

void SelfplayCheck::TurnMade(RoundDriver& driver, int seat, const CardTally& play) {
  const CardTally& after = driver.Table().Hand(seat).CardArray();
  // An empty play is a pass. It is wrong on a lead or after an announcement, and it leaves Owner
  // unchanged, so the table still belongs to whoever played last.
  if (play.Total() == 0) {
    if (ToBeat.Total() == 0) Fail(driver, SeatText(seat) + " passed on a lead");
    if (AnyAnnounced)
      Fail(driver, SeatText(seat) + " announced " + FormatCards(Announced) + " and played nothing");
  } else {
    if (!AnyAnnounced || !Announced.SameCards(play))
      Fail(driver,
           SeatText(seat) + " announced " + FormatCards(Announced) + " but played " + FormatCards(play));
    // Legality is judged against ToBeat and Before as TurnStarting stored them, since the hand has
    // already changed by now.
    Fail(driver, PlayIsLegal(seat, play, after));
    Owner = seat;
  }
  CheckTable(driver, false);
}

// The table goes back to its owner after two passes: the owner then leads, and nobody else does.
std::string SelfplayCheck::TurnIsInOrder(int seat) const {
  // Before a landlord is known there is no owner to compare with. Afterwards, if seat 2 plays and
  // both others pass, seat 2 must come up with nothing to beat; facing its own play, or another
  // seat leading, is an error.
  if (Owner == 0) return {};
  if (ToBeat.Total() > 0 && seat == Owner)
    return SeatText(seat) + " is to beat its own play " + FormatCards(ToBeat);
  if (ToBeat.Total() == 0 && seat != Owner)
    return SeatText(seat) + " leads while the table belongs to " + SeatText(Owner);
  return {};
}

std::string SelfplayCheck::PlayIsLegal(int seat, const CardTally& play, const CardTally& after) const {
  if (play.PatternCode().Empty()) return SeatText(seat) + " played " + FormatCards(play) + ", not a pattern";
  if (ToBeat.Total() > 0) {
    CardTally table;
    // The comparison needs AllowBomb set, and this const method can't set it on ToBeat, so it
    // works on a copy.
    table.Assign(ToBeat);
    table.AllowBomb = true;
    if (table.Compare(play) != Comparison::OtherBeats)
      return SeatText(seat) + " played " + FormatCards(play) + ", which does not beat " + FormatCards(ToBeat);
  }
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    // The drop in each value must equal the number played: three fives before and one after fit
    // only a play with two fives. This also catches cards that vanish from the hand without being
    // played.
    if (Before.CountOf(value) - after.CountOf(value) != play.CountOf(value))
      return SeatText(seat) + " played " + FormatCards(play) + " from " + FormatCards(Before);
  }
  return {};
}

void SelfplayCheck::RoundScored(RoundDriver& driver, const ScoreBook& scores) {
  const ScoreRow& row = scores.LastRow();
  // The sum is formed in 64 bits so that adding can't overflow, but only its low 32 bits must be
  // zero, which still accepts points that wrapped. Points of 6, -3 and -3 give 0.
  const std::int64_t sum = static_cast<std::int64_t>(row.Points[0]) + row.Points[1] + row.Points[2];
  if (static_cast<std::uint32_t>(sum) != 0) Fail(driver, "the round's points do not add up to zero");
  // Round 1 begins a new game, so totals left from an earlier one are dropped.
  if (row.Round == 1) Totals = {};
  for (int i = 0; i < kSeatCount; ++i) {
    // Totals wrap as the book's do.
    Totals[i] =
        static_cast<int>(static_cast<std::uint32_t>(Totals[i]) + static_cast<std::uint32_t>(row.Points[i]));
    if (Totals[i] != row.Totals[i]) Fail(driver, "a running total is not the sum of the points");
  }
  if (driver.Table().Hand(row.Outcome.Winner).Count() != 0) Fail(driver, "the winner still holds cards");
}

void SelfplayCheck::CheckTable(RoundDriver& driver, bool kept) {
  Fail(driver, CardsConserved(driver.Table()));
  Fail(driver, TalliesMatch(driver.Table(), kept));
}

// Every identity once across the deck's slots; no card object in two hands or displays.
std::string SelfplayCheck::CardsConserved(const CardTable& table) const {
  std::array<bool, (kHighestValue + 1) * (kSuitsPerValue + 1)> seen{};
  for (int slot = 1; slot <= kDeckSize; ++slot) {
    const Card& card = *table.deck.Cards(slot);
    if (!ValidIdentity(card)) return "deck slot " + std::to_string(slot) + " holds no valid card";
    // A card's place is its value times 5 plus its suit. The suit is at most 4, so two different
    // identities never share a place.
    bool& once = seen[card.Value() * (kSuitsPerValue + 1) + card.Suit()];
    if (once) return "a card identity is held by two deck slots";
    once = true;
  }
  std::unordered_set<const Card*> held;
  for (int n = 1; n <= 2 * kSeatCount; ++n) {
    const CardArea& component = table.Area(n);
    for (int i = 1; i <= component.Count(); ++i) {
      // The set holds addresses, not values, so it finds one object lying in two areas even where
      // the identities in the deck are all different.
      if (!held.insert(component.GetCard(i)).second) return "a card object lies in two places";
    }
  }
  return {};
}

// Each hand's tally counts its card objects; the deck's unplayed cards are the hands' (and, before the
// landlord takes them, the kept cards).
std::string SelfplayCheck::TalliesMatch(const CardTable& table, bool kept) const {
  // Gathers the cards lying outside the displays, to be compared as one tally with the deck's own
  // count.
  CardTally outside;
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    const CardArea& hand = table.Hand(seat);
    if (!TallyOf(hand).SameCards(hand.CardArray()))
      return SeatText(seat) + "'s tally does not match its cards";
    for (int i = 1; i <= hand.Count(); ++i)
      outside.AddCard(hand.GetCard(i)->Value());
  }
  if (kept) {
    for (int i = 1; i <= kKeptCardCount; ++i) {
      // RoundDealt goes on after reporting an empty kept-card area, so the count is tested before
      // the first card is fetched.
      if (table.Kept(i).Count() > 0) outside.AddCard(table.Kept(i).GetCard(1)->Value());
    }
  }
  if (!outside.SameCards(table.deck.Unplayed()))
    return "the deck counts " + FormatCards(table.deck.Unplayed()) + " unplayed, the hands hold " +
           FormatCards(outside);
  return {};
}

}  // namespace landlord::sim
