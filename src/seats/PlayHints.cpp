// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/PlayHints.h"

#include <algorithm>
#include <array>

namespace landlord {
namespace {

constexpr int kBombCards = 4;
constexpr int kRocketCards = 2;

// Where a play stands in the order offered: the table's pattern, then bombs, then the rocket.
int Group(const CardTally& play) {
  const Pattern code = play.PatternCode();
  if (code == kRocketCode) return 2;
  return code == kBombCode ? 1 : 0;
}

// The play's values from the lowest card up, for the order among plays of one key.
std::array<int, 20> Ascending(const CardTally& play) {
  std::array<int, 20> values{};
  std::size_t n = 0;
  for (int value = kLowestValue; value <= kHighestValue; ++value)
    for (int k = 0; k < play.CountOf(value) && n < values.size(); ++k)
      values[n++] = value;
  return values;
}

bool OfferedBefore(const CardTally& a, const CardTally& b) {
  if (Group(a) != Group(b)) return Group(a) < Group(b);
  if (a.KeyValue() != b.KeyValue()) return a.KeyValue() < b.KeyValue();
  return Ascending(a) < Ascending(b);
}

// Visits every sub-tally of Hand with exactly Size cards, taking values from Value up; Left[v] is the
// number of cards of values v and above.
template <typename Visit>
void SubTallies(const CardTally& hand, const std::array<int, kHighestValue + 2>& left, int value, int size,
                CardTally& current, Visit& visit) {
  if (size == 0) {
    visit(current);
    return;
  }
  if (value > kHighestValue || left[value] < size) return;
  const int most = std::min(hand.CountOf(value), size);
  for (int take = most; take >= 0; --take) {
    CardTally next;
    next.Assign(current);
    if (take > 0) next.Add(value, take);
    SubTallies(hand, left, value + 1, size - take, next, visit);
  }
}

bool Contains(const std::vector<CardTally>& plays, const CardTally& play) {
  return std::any_of(plays.begin(), plays.end(), [&play](const CardTally& p) { return p.SameCards(play); });
}

}  // namespace

PlayHints::PlayHints() {
  Splitter.OnFound = [this](HandSplitter&, const LotPath& path, int) { Lots.AddPath(path); };
}

std::vector<CardTally> PlayHints::Beating(const CardTally& hand, const CardTally& table) {
  std::vector<CardTally> plays;
  if (table.Total() == 0) return plays;
  CardTally target;
  target.Assign(table);
  target.AllowBomb = true;
  std::array<int, kHighestValue + 2> left{};
  for (int value = kHighestValue; value >= kLowestValue; --value)
    left[value] = left[value + 1] + hand.CountOf(value);
  auto keep = [&](const CardTally& play) {
    if (target.Compare(play) == Comparison::OtherBeats) plays.push_back(play);
  };
  std::vector<int> sizes = {table.Total()};
  for (const int size : {kBombCards, kRocketCards})
    if (size != table.Total()) sizes.push_back(size);
  for (const int size : sizes) {
    CardTally empty;
    SubTallies(hand, left, kLowestValue, size, empty, keep);
  }
  std::sort(plays.begin(), plays.end(), OfferedBefore);
  return plays;
}

// The split the lead comes from is the best-ranked lot of the hand that holds the lead; when none
// does, the lead and the best lot of the rest of the hand. Either way the plays offered split the
// hand exactly.
std::vector<CardTally> PlayHints::Leads(const SeatView& view) {
  std::vector<CardTally> plays;
  if (view.Hand.Total() == 0) return plays;
  const TurnChoice lead = Fair.Choose(view);
  if (lead.Kind != TurnChoice::Action::Play || lead.Cards.Total() == 0) return plays;
  plays.push_back(lead.Cards);
  const int chosen = BestLotHolding(view.Hand, lead.Cards);
  if (chosen == 0) {
    CardTally rest;
    rest.Assign(view.Hand);
    rest.Subtract(lead.Cards);
    if (rest.Total() == 0 || BestLotHolding(rest, CardTally()) == 0) return plays;
  }
  const Lot& split = Lots.Items(chosen == 0 ? 1 : chosen);
  for (int k = 1; k <= split.Count(); ++k)
    if (!Contains(plays, split.Items(k))) plays.push_back(split.Items(k));
  return plays;
}

// Ranks the lots of Hand; the best one holding Play (any lot for an empty Play), or 0.
int PlayHints::BestLotHolding(const CardTally& hand, const CardTally& play) {
  Lots.Clear();
  Lots.Mode = Ranking::Lead;
  Splitter.Decompose(hand);
  for (int i = 1; i <= Lots.Count(); ++i) {
    const Lot& lot = Lots.Items(i);
    for (int k = 1; k <= lot.Count(); ++k)
      if (play.Total() == 0 || lot.Items(k).SameCards(play)) return i;
  }
  return 0;
}

std::vector<CardTally> PlayHints::Offers(const SeatView& view) {
  return view.Leading() ? Leads(view) : Beating(view.Hand, view.TablePlay);
}

std::optional<CardTally> HintCycle::Next(const SeatView& view) {
  if (!Valid || !ForHand.SameCards(view.Hand) || !ForTable.SameCards(view.TablePlay)) {
    Offered = Hints.Offers(view);
    Position = 0;
    ForHand.Assign(view.Hand);
    ForTable.Assign(view.TablePlay);
    Valid = true;
  }
  if (Offered.empty()) return std::nullopt;
  const CardTally play = Offered[Position];
  Position = (Position + 1) % Offered.size();
  return play;
}

}  // namespace landlord
