// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Card.h"

#include <algorithm>
#include <cstdlib>

#include "rules/Random.h"

namespace landlord {
namespace {

// Per thread, like the cards: games played side by side each stack their own cards.
std::uint64_t NextZOrder() {
  thread_local std::uint64_t counter = 0;
  // Counting starts at 1, so a card brought to front once already stands above those still at
  // their initial 0.
  return ++counter;
}

// An axis may take its step only if the step does not pass its target; a zero step never stops it.
bool MayStep(int current, int step, int target) {
  if (step > 0) return current + step <= target;
  if (step < 0) return current + step >= target;
  return true;
}

}  // namespace

// The shorter axis sets the step count, about 10 pixels a step, and integer division may leave a
// remainder for SlideTo's closing MoveTo. From (0, 0) to (105, 37): 37 / 10 gives 3 steps of (35,
// 12), ending at (105, 36).
SlidePlan PlanSlide(int left, int top, int x, int y) {
  SlidePlan plan;
  if (x != left && y != top) {
    const int dx = x - left;
    const int dy = y - top;
    int steps = std::min(std::abs(dx), std::abs(dy)) / 10;
    // A shorter axis under 10 pixels would otherwise make the divisions below divide by zero.
    if (steps == 0) steps = 2;
    plan.StepX = dx / steps;
    plan.StepY = dy / steps;
  } else if (x == left) {
    // With no distance on either axis this gives -10, which MayStep refuses at once, so StepCount
    // stays 0.
    plan.StepY = y > top ? 10 : -10;
  } else {
    plan.StepX = x > left ? 10 : -10;
  }
  // Offsets of one pixel on both axes divide to 0 by 2 steps; the loop below would then never end,
  // as a zero step is always allowed.
  if (plan.StepX == 0 && plan.StepY == 0) return plan;
  int cx = left;
  int cy = top;
  while (MayStep(cx, plan.StepX, x) && MayStep(cy, plan.StepY, y)) {
    cx += plan.StepX;
    cy += plan.StepY;
    ++plan.StepCount;
  }
  return plan;
}

Card::Card(CardStage* stage) : StageRef(stage ? stage : &HeadlessStage()) {
  RandomSource().Reseed();
}

void Card::SetStage(CardStage* stage) {
  StageRef = stage ? stage : &HeadlessStage();
}

void Card::SetValue(int value) {
  FaceValue = ClampValue(value);
  if (FaceValue > kTwoValue) FaceSuit = 1;
  // A face-down card looks the same whatever its value, so the stage hears of it only when
  // SetFaceDown turns it.
  if (!Back) Changed();
}

void Card::SetSuit(int suit) {
  FaceSuit = FaceValue > kTwoValue ? 1 : static_cast<CardSuit>(suit);
  if (!Back) Changed();
}

void Card::SetCard(int value, int suit) {
  // Unlike SetValue, a value out of range leaves the old one. The value goes first because SetSuit
  // tests it for a joker.
  if (value >= kLowestValue && value <= kHighestValue) FaceValue = static_cast<CardValue>(value);
  SetSuit(suit);
}

void Card::SetFaceDown(bool faceDown) {
  if (Back == faceDown) return;
  Back = faceDown;
  Changed();
}

void Card::MoveTo(int x, int y) {
  X = x;
  Y = y;
  Changed();
}

Task<> Card::SlideTo(int x, int y) {
  const SlidePlan plan = PlanSlide(X, Y, x, y);
  for (int step = 0; step < plan.StepCount; ++step) {
    X += plan.StepX;
    Y += plan.StepY;
    Changed();
    co_await SlideStepWait{*StageRef, *this};
  }
  MoveTo(x, y);
}

bool CardSlide::await_ready() {
  if (!Moving.Stage().ShowsSlides()) {
    Moving.MoveTo(X, Y);
    return true;
  }
  // Kept in the awaiter, since await_suspend then awaits this task on behalf of the caller.
  Steps = Moving.SlideTo(X, Y);
  return false;
}

void Card::SetVisible(bool visible) {
  if (Shown == visible) return;
  Shown = visible;
  Changed();
}

void Card::BringToFront() {
  Z = NextZOrder();
  Changed();
}

void Card::SetHint(const std::string& hint, bool showHint) {
  HintText = hint;
  HintShown = showHint;
  Changed();
}

void Card::Click() {
  // The handler may rebind the card's events, so it runs from a copy.
  if (auto handler = OnClick) handler(*this);
}

void Card::RightButtonPress() {
  if (auto handler = OnRightButtonPress) handler(*this);
}

HeadlessCardStage& HeadlessStage() {
  static HeadlessCardStage stage;
  return stage;
}

}  // namespace landlord
