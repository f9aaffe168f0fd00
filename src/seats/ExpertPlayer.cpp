// SPDX-License-Identifier: GPL-3.0-or-later
#include "seats/ExpertPlayer.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "seats/OpenRound.h"
#include "seats/TableReads.h"

namespace landlord {
namespace {

// At most this many candidates are weighed, and the plays of this many of the best splits offered
// when leading.
constexpr int kMaxCandidates = 8;
constexpr int kLeadLots = 6;
// The fair choice is taken unless another candidate wins this many more rounds in a thousand: the
// playouts are few, and a lead smaller than that is as often noise as a better play.
constexpr long long kFairChoiceEdge = 60;
// A playout that has not ended after this many turns is counted as lost (it cannot happen: every
// third turn at the latest someone plays a card).
constexpr int kMaxPlayoutTurns = 200;
constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

void HashIn(std::uint64_t& hash, int number) {
  hash = (hash ^ static_cast<std::uint64_t>(number & 0xFF)) * kFnvPrime;
}

void HashIn(std::uint64_t& hash, const CardTally& cards) {
  for (int value = kLowestValue; value <= kHighestValue; ++value)
    HashIn(hash, cards.CountOf(value));
}

bool SameChoice(const TurnChoice& a, const TurnChoice& b) {
  return a.Kind == b.Kind && (a.Kind != TurnChoice::Action::Play || a.Cards.SameCards(b.Cards));
}

void AddCandidate(std::vector<TurnChoice>& candidates, const TurnChoice& choice) {
  if (static_cast<int>(candidates.size()) >= kMaxCandidates) return;
  for (const TurnChoice& known : candidates) {
    if (SameChoice(known, choice)) return;
  }
  candidates.push_back(choice);
}

// The fair player's choice for the seat to move, from that seat's own view of the playout: what an
// opponent that cannot see the other hands would play there.
TurnChoice FairChoiceIn(const OpenRound& round, PlayerScratch& scratch) {
  const SeatView view = round.ViewOf(round.ToMove);
  FairReads reads(view, scratch.LotMaker);
  ComputerPlayer player(reads, scratch);
  return player.AutoPlay(view.TablePlay);
}

}  // namespace

std::uint64_t SampleSource::Next() {
  std::uint64_t z = (State += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t ViewHash(const SeatView& view) {
  std::uint64_t hash = kFnvOffsetBasis;
  HashIn(hash, view.Seat);
  HashIn(hash, view.Landlord);
  HashIn(hash, view.Owner);
  HashIn(hash, view.Hand);
  HashIn(hash, view.TablePlay);
  HashIn(hash, view.Kept);
  for (int seat = 1; seat <= 3; ++seat) {
    HashIn(hash, view.Played[seat]);
    HashIn(hash, view.Counts[seat]);
    HashIn(hash, view.Passes[seat]);
  }
  return hash;
}

// The landlord, when another seat, takes the kept cards it surely holds; the rest of the unseen
// cards are shuffled and dealt at the counts.
bool SampleDeal(const SeatView& view, SampleSource& random, std::array<CardTally, 4>& hands) {
  const int first = SeatAfter(view.Seat);
  const int second = SeatAfter(first);
  CardTally free = view.Unseen();
  for (int seat = 1; seat <= 3; ++seat)
    hands[seat].Clear();
  hands[view.Seat].Assign(view.Hand);
  for (const int seat : {first, second}) {
    const CardTally known = view.KnownOf(seat);
    if (known.Total() > view.Counts[seat]) return false;
    hands[seat].Assign(known);
    free.Subtract(known);
  }
  const int needFirst = view.Counts[first] - hands[first].Total();
  const int needSecond = view.Counts[second] - hands[second].Total();
  if (needFirst + needSecond != free.Total()) return false;
  std::array<int, 54> cards{};
  int n = 0;
  for (int value = kLowestValue; value <= kHighestValue; ++value) {
    for (int k = 0; k < free.CountOf(value); ++k)
      cards[n++] = value;
  }
  // A partial Fisher-Yates shuffle: the first NeedFirst cards go to the first seat.
  for (int i = 0; i < needFirst; ++i) {
    std::swap(cards[i], cards[i + random.Below(n - i)]);
    hands[first].AddCard(cards[i]);
  }
  for (int i = needFirst; i < n; ++i)
    hands[second].AddCard(cards[i]);
  return true;
}

std::vector<TurnChoice> ExpertPlayer::Candidates(const SeatView& view) {
  std::vector<TurnChoice> candidates;
  AddCandidate(candidates, Fair.Choose(view));
  RankedLots& lots = Scratch.Lots;
  Scratch.LotMaker.OnFound = [&lots](HandSplitter&, const LotPath& path, int) { lots.AddPath(path); };
  lots.Clear();
  if (view.Leading()) {
    lots.Mode = Ranking::Lead;
    Scratch.LotMaker.Decompose(view.Hand);
    for (int k = 1; k <= std::min(lots.Count(), kLeadLots); ++k) {
      const Lot& lot = lots.Items(k);
      for (int j = 1; j <= lot.Count(); ++j)
        AddCandidate(candidates, TurnChoice::Play(lot.Items(j)));
    }
  } else {
    AddCandidate(candidates, TurnChoice::Pass());
    lots.Mode = Ranking::Beat;
    Scratch.LotMaker.SearchBeating(view.Hand, view.TablePlay);
    for (int k = 1; k <= lots.Count(); ++k)
      AddCandidate(candidates, TurnChoice::Play(lots.Items(k).Items(1)));
  }
  return candidates;
}

ExpertPlayer::ExpertPlayer(int budget, std::uint64_t seed, int threads)
    : Budget(budget), Seed(seed), Threads(std::max(1, threads)) {}

ExpertPlayer::~ExpertPlayer() = default;

bool ExpertPlayer::PlayOut(const SeatView& view, const Deal& hands, const TurnChoice& choice,
                           PlayerScratch& scratch, int& points, bool fairOpponents) {
  OpenRound round;
  round.Landlord = view.Landlord;
  round.Hands = hands;
  round.Kept.Assign(view.Kept);
  round.Played = view.Played;
  round.Passes = view.Passes;
  round.TablePlay.Assign(view.TablePlay);
  round.Owner = view.Owner;
  round.ToMove = view.Seat;
  // The multiple so far: every bomb and rocket played doubles it; only the landlord has played while
  // the farmers have played nothing.
  round.OnlyLandPlayed = true;
  for (int seat = 1; seat <= 3; ++seat) {
    if (seat != view.Landlord && view.Played[seat].Total() > 0) round.OnlyLandPlayed = false;
  }
  round.Apply(choice);
  const bool seatLandlord = view.Seat == view.Landlord;
  for (int turn = 0; turn < kMaxPlayoutTurns && !round.Over(); ++turn) {
    const bool opponent = (round.ToMove == view.Landlord) != seatLandlord;
    round.Apply(opponent && fairOpponents ? FairChoiceIn(round, scratch) : round.ClassicChoice(scratch));
  }
  if (!round.Over()) {
    points = 0;
    return false;
  }
  points = round.Points(view.Seat);
  return (round.Winner == view.Landlord) == (view.Seat == view.Landlord);
}

bool ExpertPlayer::Better(const Tally& a, bool aFair, const Tally& b, bool bFair) {
  // Mean wins in a thousand, the fair choice's raised by its edge, then mean points, compared
  // exactly by cross-multiplying.
  const long long games = static_cast<long long>(a.Games) * b.Games;
  const long long winsA = 1000LL * a.Wins * b.Games + (aFair ? kFairChoiceEdge * games : 0);
  const long long winsB = 1000LL * b.Wins * a.Games + (bFair ? kFairChoiceEdge * games : 0);
  if (winsA != winsB) return winsA > winsB;
  return a.Points * b.Games > b.Points * a.Games;
}

// Each candidate's tally is written by one thread only, and every candidate meets the same deals, so
// the tallies (and the play chosen from them) are the same whatever the number of threads.
bool ExpertPlayer::PlayOutCandidates(const SeatView& view, const std::vector<Deal>& deals,
                                     const std::vector<TurnChoice>& candidates, const std::vector<int>& alive,
                                     std::vector<Tally>& tallies) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  std::atomic<int> made{0};
  const auto work = [&](PlayerScratch& scratch) {
    for (std::size_t i = next++; i < alive.size(); i = next++) {
      Tally& tally = tallies[alive[i]];
      for (std::size_t d = static_cast<std::size_t>(tally.Games); d < deals.size(); ++d) {
        if (StopRequested()) {
          stopped = true;
          return;
        }
        int points = 0;
        if (PlayOut(view, deals[d], candidates[alive[i]], scratch, points, FairOpponentsIn(d))) ++tally.Wins;
        tally.Points += points;
        ++tally.Games;
        ++made;
      }
    }
  };
  const int threads = std::min(Threads, static_cast<int>(alive.size()));
  while (static_cast<int>(ThreadScratch.size()) < threads - 1)
    ThreadScratch.push_back(std::make_unique<PlayerScratch>());
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t)
    helpers.emplace_back(work, std::ref(*ThreadScratch[t - 1]));
  work(Scratch);
  for (std::thread& helper : helpers)
    helper.join();
  Playouts += made;
  return !stopped;
}

TurnChoice ExpertPlayer::Choose(const SeatView& view) {
  Playouts = 0;
  std::vector<TurnChoice> candidates = Candidates(view);
  if (candidates.size() <= 1 || Budget <= 0) return candidates.front();
  SampleSource random(ViewHash(view) ^ (Seed * 0x9E3779B97F4A7C15ULL));
  std::vector<std::array<CardTally, 4>> deals;
  std::vector<Tally> tallies(candidates.size());
  std::vector<int> alive(candidates.size());
  for (std::size_t i = 0; i < alive.size(); ++i)
    alive[i] = static_cast<int>(i);
  // Successive halving: each round spends an equal share of the budget on the candidates still in.
  int rounds = 1;
  for (std::size_t n = candidates.size(); n > 2; n = (n + 1) / 2)
    ++rounds;
  const int perRound = std::max(1, Budget / rounds);
  while (alive.size() > 1) {
    const int dealsNow = std::max(1, perRound / static_cast<int>(alive.size()));
    const std::size_t target = deals.size() + static_cast<std::size_t>(dealsNow);
    while (deals.size() < target) {
      std::array<CardTally, 4> hands;
      if (!SampleDeal(view, random, hands)) return candidates.front();
      deals.push_back(hands);
    }
    if (!PlayOutCandidates(view, deals, candidates, alive, tallies)) return candidates.front();
    // Keep the better half; a stable sort keeps the fair choice ahead of its equals.
    std::stable_sort(alive.begin(), alive.end(),
                     [&](int a, int b) { return Better(tallies[a], a == 0, tallies[b], b == 0); });
    const std::size_t keep = Playouts >= Budget ? 1 : (alive.size() + 1) / 2;
    alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(keep), alive.end());
  }
  return candidates[alive.front()];
}

}  // namespace landlord
