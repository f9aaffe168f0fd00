// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include "seats/SeatFixture.h"

namespace landlord::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Checks a single card apart from any seat: its starting state, how its setters guard value and
// suit, when it notifies its stage, how it slides and how it passes clicks on. The table-driven
// tests build a fresh card for each row, so no row depends on another. A card without a stage
// serves where only its own state matters; a RecordingStage collects the notices and slide steps
// where those are the result.
Point At(const Card& card) {
  return {card.Left(), card.Top()};
}

TEST(CardModel, ANewCardIsTheThreeOfSpadesFaceDownAndHidden) {
  Card card;
  EXPECT_EQ(card.Value(), 1);
  EXPECT_EQ(card.Suit(), 1);
  EXPECT_TRUE(card.FaceDown());
  EXPECT_FALSE(card.Visible());
  EXPECT_EQ(card.PictureName(), "C1");
}

TEST(CardModel, IdentitySettersKeepEveryIdentityNameable) {
  struct Case {
    const char* Name;
    int Value, Suit;  // the card before
    std::function<void(Card&)> Change;
    int ExpectedValue, ExpectedSuit;
    const char* Picture;
  };
  // The picture name is the letter that many places after B, then the suit: value 13 with suit 4
  // reads O4. Values run from 1 to 15. SetValue pulls an outside value to the nearer end, while
  // SetCard ignores it yet still takes the suit, so 3/1 given (0, 3) becomes 3/3.
  const Case cases[] = {
      {"value 0 is clamped", 5, 2, [](Card& c) { c.SetValue(0); }, 1, 2, "C2"},
      {"value 200 is clamped", 5, 2, [](Card& c) { c.SetValue(200); }, 15, 1, "Q1"},
      {"a joker's suit is 1", 5, 3, [](Card& c) { c.SetValue(14); }, 14, 1, "P1"},
      {"no suit but 1 on a joker", 15, 1, [](Card& c) { c.SetSuit(3); }, 15, 1, "Q1"},
      {"the suit is not range-checked", 5, 1, [](Card& c) { c.SetSuit(4); }, 5, 4, "G4"},
      {"SetCard keeps a value below range", 3, 1, [](Card& c) { c.SetCard(0, 3); }, 3, 3, "E3"},
      {"SetCard keeps a value above range", 3, 1, [](Card& c) { c.SetCard(16, 2); }, 3, 2, "E2"},
      {"SetCard on a joker", 14, 1, [](Card& c) { c.SetCard(16, 2); }, 14, 1, "P1"},
      {"SetCard from a joker", 15, 1, [](Card& c) { c.SetCard(13, 4); }, 13, 4, "O4"},
  };
  for (const Case& c : cases) {
    Card card;
    card.SetCard(c.Value, c.Suit);
    c.Change(card);
    EXPECT_EQ(card.Value(), c.ExpectedValue) << c.Name;
    EXPECT_EQ(card.Suit(), c.ExpectedSuit) << c.Name;
    EXPECT_EQ(card.PictureName(), c.Picture) << c.Name;
  }
}

// A face-down card does not redraw for a change of its face, and nothing redraws for a side that
// stays the same.
TEST(CardModel, SettersTellTheStageOnlyWhatItCanSee) {
  struct Case {
    const char* Name;
    bool FaceUp;
    std::function<void(Card&)> Change;
    int Notices;
  };
  // The card starts as 1/1, so 7, 3 and 9/2 are real changes. SetCard alters both value and suit
  // here, yet gives a single notice. Moving or raising the card counts even while it is hidden.
  const Case cases[] = {
      {"value, face down", false, [](Card& c) { c.SetValue(7); }, 0},
      {"value, face up", true, [](Card& c) { c.SetValue(7); }, 1},
      {"suit, face down", false, [](Card& c) { c.SetSuit(3); }, 0},
      {"suit, face up", true, [](Card& c) { c.SetSuit(3); }, 1},
      {"SetCard, face down", false, [](Card& c) { c.SetCard(9, 2); }, 0},
      {"SetCard, face up, once", true, [](Card& c) { c.SetCard(9, 2); }, 1},
      {"same side", false, [](Card& c) { c.SetFaceDown(true); }, 0},
      {"turned", false, [](Card& c) { c.SetFaceDown(false); }, 1},
      {"moved", false, [](Card& c) { c.MoveTo(3, 4); }, 1},
      {"brought to front", false, [](Card& c) { c.BringToFront(); }, 1},
      {"shown", false, [](Card& c) { c.SetVisible(true); }, 1},
      {"hidden already", false, [](Card& c) { c.SetVisible(false); }, 0},
  };
  for (const Case& c : cases) {
    RecordingStage stage;
    Card card(&stage);
    card.SetFaceDown(!c.FaceUp);
    // Turning the card up for the face-up rows gives a notice of its own, so the count restarts
    // after the setup.
    stage.Changes = 0;
    c.Change(card);
    EXPECT_EQ(stage.Changes, c.Notices) << c.Name;
  }
}

TEST(CardModel, SlideStepsAsTheStageSeesThem) {
  struct Case {
    Point From, To;
    std::vector<Point> Steps;
  };
  // 140 across and 190 down in 14 steps gives 10 and 13 a step, fractions dropped, so the last
  // step stands at (100, 312), 8 short of the target.
  std::vector<Point> diagonal;
  for (int k = 1; k <= 14; ++k)
    diagonal.emplace_back(240 - 10 * k, 130 + 13 * k);
  const Case cases[] = {
      {{240, 130}, {100, 320}, diagonal},  // the shorter distance sets 14 steps
      {{100, 100}, {300, 105}, {{200, 102}, {300, 104}}},
      {{0, 0}, {0, 35}, {{0, 10}, {0, 20}, {0, 30}}},
      {{0, 35}, {0, 0}, {{0, 25}, {0, 15}, {0, 5}}},
      {{50, 7}, {20, 7}, {{40, 7}, {30, 7}, {20, 7}}},  // a step may land on the target
      {{0, 0}, {5, 300}, {{2, 150}, {4, 300}}},
      {{0, 0}, {1, 1}, {}},  // both steps round to nothing: put there at once
      {{8, 9}, {8, 9}, {}},
  };
  for (const Case& c : cases) {
    RecordingStage stage;
    Card card(&stage);
    card.MoveTo(c.From.first, c.From.second);
    RunNow(card.SlideTo(c.To.first, c.To.second));
    EXPECT_THAT(stage.Steps, ElementsAreArray(c.Steps)) << c.From.first << "," << c.From.second;
    // The closing placement makes up what the steps leave over and is not recorded as one: from 0
    // to 35 the steps end at 30, then the card stands at 35.
    EXPECT_EQ(At(card), c.To);
    const SlidePlan plan = PlanSlide(c.From.first, c.From.second, c.To.first, c.To.second);
    EXPECT_EQ(plan.StepCount, static_cast<int>(c.Steps.size()));
  }
}

TEST(CardModel, ClicksReachTheBoundHandlerWithTheCard) {
  Card card;
  std::vector<const Card*> clicked;
  card.Click();  // unbound: nothing happens
  card.RightButtonPress();
  card.OnClick = [&](Card& sender) {
    clicked.push_back(&sender);
    sender.OnClick = nullptr;  // a handler may rebind the event it runs from
  };
  card.OnRightButtonPress = [&](Card& sender) { clicked.push_back(&sender); };
  card.Click();
  // The first click has unbound the event, so this one adds nothing; the two entries expected are
  // the first click and the right button press.
  card.Click();
  card.RightButtonPress();
  EXPECT_THAT(clicked, ElementsAre(&card, &card));
}

}  // namespace
}  // namespace landlord::test
