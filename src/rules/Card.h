// SPDX-License-Identifier: GPL-3.0-or-later
// Card: the model of one card sprite on the table.
//
// A card object has no fixed identity: a hand that sorts itself exchanges value and suit between its
// card objects instead of moving them. The model holds everything the rules and seats decide about a
// sprite (identity, face or back, position, visibility, z-order, the seat's slot in Tag, the hint and
// the click bindings); a CardStage shows it. Painting belongs to the graphics layer.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "rules/CardStage.h"
#include "rules/CardValue.h"
#include "rules/Task.h"

namespace landlord {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// The steps of a slide from (Left, Top) to (X, Y): StepX and StepY each step, StepCount steps, then
// the card is put at the target.
struct SlidePlan {
  int StepX = 0;
  int StepY = 0;
  int StepCount = 0;
};
SlidePlan PlanSlide(int left, int top, int x, int y);

class Card;

// A card's slide awaited in place: co_await card.Slide(x, y). Where the stage shows slides it runs
// SlideTo; elsewhere the card is put at the target at once, and no task is made for the slide.
class CardSlide {
 public:
  CardSlide(Card& card, int x, int y) : Moving(card), X(x), Y(y) {}
  bool await_ready();
  bool await_suspend(std::coroutine_handle<> parent) {
    return std::move(Steps).operator co_await().await_suspend(parent);
  }
  void await_resume() const noexcept {}

 private:
  Card& Moving;
  int X;
  int Y;
  Task<> Steps;
};

class Card {
 public:
  using CardEvent = std::function<void(Card& sender)>;

  // A new card is the three of spades, face down, invisible. It reseeds the random source.
  explicit Card(CardStage* stage = nullptr);

  CardValue Value() const { return FaceValue; }
  CardSuit Suit() const { return FaceSuit; }
  void SetValue(int value);           // clamped into 1..15; a joker's suit becomes 1
  void SetSuit(int suit);             // stored as given; a joker keeps suit 1
  void SetCard(int value, int suit);  // the value only when in 1..15, then the suit rule
  std::string PictureName() const { return landlord::PictureName(FaceValue, FaceSuit); }

  bool FaceDown() const { return Back; }
  void SetFaceDown(bool faceDown);

  int Left() const { return X; }
  int Top() const { return Y; }
  void MoveTo(int x, int y);  // at once
  // Moves in visible steps, each followed by the stage's wait; ends when the card stands at (X, Y).
  Task<> SlideTo(int x, int y);
  CardSlide Slide(int x, int y) { return CardSlide(*this, x, y); }

  bool Visible() const { return Shown; }
  void SetVisible(bool visible);
  void BringToFront();
  std::uint64_t ZOrder() const { return Z; }

  const std::string& Hint() const { return HintText; }
  bool ShowHint() const { return HintShown; }
  void SetHint(const std::string& hint, bool showHint);

  // The seat's slot of the card.
  int Tag = 0;

  // Raised by the screen: a left click, and a right-button press (which raises nothing else).
  CardEvent OnClick;
  CardEvent OnRightButtonPress;
  void Click();
  void RightButtonPress();

  CardStage& Stage() const { return *StageRef; }
  void SetStage(CardStage* stage);

 private:
  void Changed() { StageRef->CardChanged(*this); }

  CardValue FaceValue = 1;
  CardSuit FaceSuit = 1;
  bool Back = true;
  int X = 0;
  int Y = 0;
  bool Shown = false;
  std::uint64_t Z = 0;
  std::string HintText;
  bool HintShown = false;
  CardStage* StageRef;
};

}  // namespace landlord
