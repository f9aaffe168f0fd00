// SPDX-License-Identifier: GPL-3.0-or-later
// ExpertPlayer: determinized search over what a seat has seen.
//
// The seat cannot see the other two hands, so it deals them: a sample gives the unseen cards to the
// two other seats at their card counts, the landlord keeping the kept cards it has not played yet.
// Every candidate play (the answers the lot search finds to the table play, or the plays of the best
// ranked splits when leading; passing when allowed; always the fair player's own choice) is tried on
// the same sampled deals, each played out to the end, and the candidate with the best mean outcome is
// chosen: rounds won first, then points. In a playout the seat and its partner move by the classic
// player with every hand of the sample open; the opponents move likewise on every other deal and by
// the fair player, from what they would see, on the others, so that the search expects opponents who
// may see the hands as well as opponents who cannot. The fair choice keeps the decision unless another
// candidate wins clearly more of the same deals (kFairChoiceEdge), as a few hundred playouts cannot
// tell small differences from noise. The playouts are shared out by successive halving: all
// candidates get the first share of deals, the better half the next one, and so on.
//
// The budget is a number of playouts, not a time, and the random source is the player's own, seeded
// from the view and the player's seed only: the same view, budget and seed always give the same
// play, whatever the hidden cards, and two players on two threads share nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "seats/ComputerPlayer.h"
#include "seats/FairPlayer.h"
#include "seats/SeatPlayer.h"
#include "seats/SeatView.h"

namespace landlord {

inline constexpr int kDefaultExpertBudget = 200;

// A small, fast generator of its own (SplitMix64).
class SampleSource {
 public:
  explicit SampleSource(std::uint64_t seed) : State(seed) {}
  std::uint64_t Next();
  // 0..n-1, n > 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t State;
};

// A hash of everything in the view: the seed of a decision's samples.
std::uint64_t ViewHash(const SeatView& view);

// Deals the cards the seat cannot see to the other two seats, consistent with the view: hands 1..3
// (the seat's own is its hand). False when the view's counts do not fit its unseen cards.
bool SampleDeal(const SeatView& view, SampleSource& random, std::array<CardTally, 4>& hands);

class ExpertPlayer final : public SeatPlayer {
 public:
  // Threads share out the candidates' playouts; the play chosen does not depend on their number.
  explicit ExpertPlayer(int budget = kDefaultExpertBudget, std::uint64_t seed = 0, int threads = 1);
  ~ExpertPlayer() override;
  ExpertPlayer(const ExpertPlayer&) = delete;
  ExpertPlayer& operator=(const ExpertPlayer&) = delete;

  TurnChoice Choose(const SeatView& view) override;
  // The plays the search weighs in a view, the fair player's choice first.
  std::vector<TurnChoice> Candidates(const SeatView& view);
  // Playouts made by the last Choose.
  int PlayoutsMade() const { return Playouts; }

 private:
  struct Tally {
    int Games = 0;
    int Wins = 0;
    long long Points = 0;
  };
  using Deal = std::array<CardTally, 4>;
  // Plays Choice in a sampled deal and the round out; the seat's side won, and the seat's points.
  static bool PlayOut(const SeatView& view, const Deal& hands, const TurnChoice& choice, PlayerScratch& scratch,
                      int& points, bool fairOpponents);
  // Plays each candidate of Alive out on the deals its tally has not met yet; false when stopped.
  bool PlayOutCandidates(const SeatView& view, const std::vector<Deal>& deals, const std::vector<TurnChoice>& candidates,
                         const std::vector<int>& alive, std::vector<Tally>& tallies);
  static bool Better(const Tally& a, bool aFair, const Tally& b, bool bFair);
  // The opponents of the deal numbered D play by the fair player's rules, else by the classic
  // player's with every hand open.
  static bool FairOpponentsIn(std::size_t d) { return d % 2 == 1; }

  int Budget;
  std::uint64_t Seed;
  int Threads;
  int Playouts = 0;
  FairPlayer Fair;
  PlayerScratch Scratch;
  std::vector<std::unique_ptr<PlayerScratch>> ThreadScratch;  // for the threads beyond the first
};

}  // namespace landlord
