// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>

#include "seats/SeatFixture.h"

namespace landlord::test {
namespace {

using ::testing::ElementsAre;

// Checks how a seat places, pops, gathers, spreads and sorts its cards. The tests configure a
// seat, deal it a string of faces, act on it and read back positions, visibility, stacking order
// and faces. Animations pump the stage as they go, and the tests hook pumps or slide steps to look
// at the hand halfway or to clear it. Gather leaves a pile at slot 1 with the bottom and front
// cards showing, the state from which Spread and a later AddCard start.
class MulCardLayoutTest : public SeatTest {
 protected:
  static void Configure(TMulCard& seat, int left, int top, TDirection direction, TPopDirection pop,
                        bool showDeck) {
    // The direction comes before the pop direction because a seat refuses one that does not fit:
    // pdLeft on a seat still horizontal would be dropped, and turning it vertical would then leave
    // pdRight.
    seat.SetDirection(direction);
    seat.SetPopDirection(pop);
    seat.SetTLeft(left);
    seat.SetTTop(top);
    seat.SetShowDeck(showDeck);
  }

  // '1' for a visible slot.
  static std::string VisibleSlots(const TMulCard& seat) {
    std::string text;
    for (int i = 1; i <= seat.Count(); ++i)
      text += seat.GetCard(i)->Visible() ? '1' : '0';
    return text;
  }

  static bool FrontInSlotOrder(const TMulCard& seat) {
    for (int i = 2; i <= seat.Count(); ++i) {
      if (seat.GetCard(i)->ZOrder() <= seat.GetCard(i - 1)->ZOrder()) return false;
    }
    return true;
  }

  // The human's hand at the bottom of the table.
  void MakeHumanHand() { Configure(Hand, 100, 320, dtHorizontal, pdUp, false); }

  TMulCard Hand;
};

// The nine components of the main window, and the two pop directions the window does not use.
TEST_F(MulCardLayoutTest, SlotsAndPoppedCardsStandWhereTheTableExpectsThem) {
  struct TCase {
    const char* Name;
    int Left, Top;
    TDirection Direction;
    TPopDirection Pop;
    bool ShowDeck;
    TPoint Slot1, Step, Popped2;
  };
  // Slot 1 lies 15 right of the seat's left and 16 below its top, or 12 below when face down.
  // Cards follow every 15 across, or down a column every 16 face up and 12 face down, and a popped
  // card shifts by 10. Right hand face down: slot 2 is at 10 + 12 + 12 = 34, popped from 485 to
  // 495.
  const TCase cases[] = {
      {"right hand face up", 470, 10, dtVertical, pdRight, false, {485, 26}, {0, 16}, {495, 42}},
      {"right hand face down", 470, 10, dtVertical, pdRight, true, {485, 22}, {0, 12}, {495, 34}},
      {"left hand face up", 10, 10, dtVertical, pdRight, false, {25, 26}, {0, 16}, {35, 42}},
      {"left hand face down", 10, 10, dtVertical, pdRight, true, {25, 22}, {0, 12}, {35, 34}},
      {"human's hand", 100, 320, dtHorizontal, pdUp, false, {115, 336}, {15, 0}, {130, 326}},
      {"display of seat 1", 140, 140, dtHorizontal, pdUp, false, {155, 156}, {15, 0}, {170, 146}},
      {"display of seat 2", 160, 160, dtHorizontal, pdUp, false, {175, 176}, {15, 0}, {190, 166}},
      {"display of seat 3", 120, 120, dtHorizontal, pdUp, false, {135, 136}, {15, 0}, {150, 126}},
      {"kept card 1", 150, 20, dtHorizontal, pdUp, true, {165, 32}, {15, 0}, {180, 22}},
      {"kept card 2", 240, 20, dtHorizontal, pdUp, true, {255, 32}, {15, 0}, {270, 22}},
      {"kept card 3 face up", 330, 20, dtHorizontal, pdUp, false, {345, 36}, {15, 0}, {360, 26}},
      {"popping down", 100, 320, dtHorizontal, pdDown, false, {115, 336}, {15, 0}, {130, 346}},
      {"popping left", 470, 10, dtVertical, pdLeft, false, {485, 26}, {0, 16}, {475, 42}},
  };
  for (const TCase& c : cases) {
    TMulCard seat;
    Configure(seat, c.Left, c.Top, c.Direction, c.Pop, c.ShowDeck);
    Deal(seat, "345");
    for (int i = 1; i <= 3; ++i) {
      const TPoint expected{c.Slot1.first + (i - 1) * c.Step.first, c.Slot1.second + (i - 1) * c.Step.second};
      EXPECT_EQ(At(*seat.GetCard(i)), expected) << c.Name << " slot " << i;
      EXPECT_EQ(Pos(seat, i), expected) << c.Name << " slot " << i;
    }
    seat.RunStatus = rsManual;
    seat.GetCard(2)->Click();
    EXPECT_EQ(At(*seat.GetCard(2)), c.Popped2) << c.Name;
    seat.RunStatus = rsDormancy;
    seat.Clear();
  }
}

TEST_F(MulCardLayoutTest, SeventeenthSlotOfTheHumansHand) {
  MakeHumanHand();
  Deal(Hand, "33334444555566667");
  EXPECT_EQ(At(*Hand.GetCard(17)), (TPoint{355, 336}));
}

TEST_F(MulCardLayoutTest, TurningAColumnFaceUpWidensIt) {
  Configure(Hand, 470, 10, dtVertical, pdRight, true);
  Deal(Hand, "34567");
  EXPECT_EQ(At(*Hand.GetCard(5)), (TPoint{485, 70}));
  EXPECT_TRUE(Hand.GetCard(5)->ShowDeck());
  // The fifth card moves from 22 + 4 * 12 = 70 to 26 + 4 * 16 = 90, since both the first offset
  // and the step depend on the side shown.
  Hand.TurnOver();
  EXPECT_EQ(Hand.YStep(), 16);
  EXPECT_EQ(At(*Hand.GetCard(5)), (TPoint{485, 90}));
  EXPECT_FALSE(Hand.GetCard(5)->ShowDeck());
}

// A horizontal seat takes pdUp or pdDown, a vertical one pdLeft or pdRight; an unfitting request
// leaves the old setting. Changing the direction resets it to pdUp or pdRight, so the earlier
// pdDown does not return.
TEST_F(MulCardLayoutTest, PopDirectionMustFitTheDirection) {
  Hand.SetPopDirection(pdLeft);
  EXPECT_EQ(Hand.PopDirection(), pdUp);
  Hand.SetPopDirection(pdDown);
  EXPECT_EQ(Hand.PopDirection(), pdDown);
  Hand.SetDirection(dtVertical);
  EXPECT_EQ(Hand.PopDirection(), pdRight);
  Hand.SetPopDirection(pdUp);
  EXPECT_EQ(Hand.PopDirection(), pdRight);
  Hand.SetDirection(dtHorizontal);
  EXPECT_EQ(Hand.PopDirection(), pdUp);
}

TEST_F(MulCardLayoutTest, SettersLayTheCardsOutAgain) {
  Deal(Hand, "34");
  Hand.SetTLeft(200);
  EXPECT_EQ(At(*Hand.GetCard(2)), (TPoint{230, 26}));
  Hand.SetTTop(300);
  EXPECT_EQ(At(*Hand.GetCard(2)), (TPoint{230, 316}));
  Hand.SetDirection(dtVertical);
  EXPECT_EQ(At(*Hand.GetCard(2)), (TPoint{215, 332}));
}

TEST_F(MulCardLayoutTest, RelayoutRebuildsSlotsFacesAndOverlap) {
  Deal(Hand, "34567");
  // Four separate disturbances: Relayout undoes the stacking, the side and the place, but the
  // hidden slot 3 stays hidden.
  Hand.GetCard(1)->BringToFront();
  Hand.GetCard(3)->SetVisible(false);
  Hand.GetCard(4)->SetShowDeck(true);
  Hand.GetCard(2)->MoveTo(0, 0);
  Hand.Relayout();
  EXPECT_TRUE(FrontInSlotOrder(Hand));
  EXPECT_EQ(VisibleSlots(Hand), "11011") << "visibility is left alone";
  EXPECT_FALSE(Hand.GetCard(4)->ShowDeck());
  EXPECT_EQ(At(*Hand.GetCard(2)), Pos(Hand, 2));
}

TEST_F(MulCardLayoutTest, GatherSlidesTheFrontCardBackHidingEachCardItPasses) {
  MakeHumanHand();
  Deal(Hand, "34567");
  Hand.RunStatus = rsManual;
  Hand.GetCard(2)->Click();
  TCard& front = *Hand.GetCard(5);
  Stage.Watched = &front;
  std::vector<std::string> shown;
  // The stage notes the watched card's place at each pump and this hook notes the visible slots,
  // so the same entry of both lists shows the same moment.
  Stage.OnPump = [&] { shown.push_back(VisibleSlots(Hand)); };
  RunNow(Hand.Gather());

  EXPECT_THAT(Stage.PumpedAt,
              ElementsAre(TPoint{160, 336}, TPoint{145, 336}, TPoint{130, 336}, TPoint{115, 336}));
  // At 160 the front card lies over slot 4, which is still visible; by the pump at 145 it is
  // hidden. Slot 1 stays visible as the bottom of the pile.
  EXPECT_THAT(shown, ElementsAre("11111", "11101", "11001", "10001"));
  EXPECT_EQ(Hand.DisplayStatus(), dsGather);
  EXPECT_EQ(Hand.SelCount(), 0);
  EXPECT_EQ(At(*Hand.GetCard(1)), (TPoint{115, 336}));
  EXPECT_EQ(At(front), (TPoint{115, 336}));
  EXPECT_GT(front.ZOrder(), Hand.GetCard(1)->ZOrder());
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(Pos(Hand, i), (TPoint{115, 336})) << "one pile for every slot";

  // A card taken in on the pile covers the one below it.
  RunNow(Hand.AddCard(Take('8')));
  EXPECT_EQ(VisibleSlots(Hand), "100001");
  EXPECT_EQ(At(*Hand.GetCard(6)), (TPoint{115, 336}));
}

TEST_F(MulCardLayoutTest, SpreadUnrollsThePileLeavingEachCardBehind) {
  MakeHumanHand();
  Deal(Hand, "34567");
  RunNow(Hand.Gather());
  TCard& front = *Hand.GetCard(5);
  Stage.Watched = &front;
  Stage.PumpedAt.clear();
  std::vector<std::string> shown;
  Stage.OnPump = [&] { shown.push_back(VisibleSlots(Hand)); };
  RunNow(Hand.Spread());

  EXPECT_THAT(Stage.PumpedAt, ElementsAre(TPoint{115, 336}, TPoint{130, 336}, TPoint{145, 336},
                                          TPoint{160, 336}, TPoint{175, 336}));
  // The first pump comes before the front card leaves the pile. After that each slot shows its
  // card once the front card reaches it, so slot 4 fills at 160, and the pump at 175, the front
  // card's own slot, changes nothing.
  EXPECT_THAT(shown, ElementsAre("10001", "11001", "11101", "11111", "11111"));
  EXPECT_EQ(Hand.DisplayStatus(), dsNormal);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(At(*Hand.GetCard(i)), (TPoint{100 + 15 * i, 336})) << i;
}

TEST_F(MulCardLayoutTest, GatherAndSpreadOfTooFewCardsOnlyChangeTheStatus) {
  Deal(Hand, "3");
  const TPoint where = At(*Hand.GetCard(1));
  RunNow(Hand.Gather());
  EXPECT_EQ(Hand.DisplayStatus(), dsGather);
  EXPECT_EQ(Stage.Pumps, 0);
  EXPECT_TRUE(Hand.GetCard(1)->Visible());
  EXPECT_EQ(At(*Hand.GetCard(1)), where);
  RunNow(Hand.Gather());  // already a pile
  EXPECT_EQ(Hand.DisplayStatus(), dsGather);
  // A card taken in on a pile of one covers it, as on any pile.
  RunNow(Hand.AddCard(Take('8')));
  // Slot 1 was both bottom and front here and is hidden as the old front; a longer pile keeps its
  // bottom card visible.
  EXPECT_EQ(VisibleSlots(Hand), "01");

  TMulCard empty;
  RunNow(empty.Gather());
  RunNow(empty.Spread());
  EXPECT_EQ(empty.DisplayStatus(), dsNormal);
}

TEST_F(MulCardLayoutTest, ArrangeSortsAndSpreadsAFaceUpHand) {
  MakeHumanHand();
  Deal(Hand, "R2A5K3Q4J6T7989B3");
  // Arrange sorts by moving faces between the cards: each slot keeps the same TCard object, so
  // pointers taken before the sort still name the same slots.
  std::vector<TCard*> sprites;
  for (int i = 1; i <= Hand.Count(); ++i)
    sprites.push_back(Hand.GetCard(i));
  RunNow(Hand.Arrange());

  EXPECT_EQ(Faces(Hand), "334567899TJQKA2BR");
  EXPECT_EQ(VisibleSlots(Hand), std::string(17, '1'));
  EXPECT_TRUE(FrontInSlotOrder(Hand));
  EXPECT_EQ(Hand.DisplayStatus(), dsNormal);
  for (int i = 1; i <= 17; ++i) {
    EXPECT_EQ(Hand.GetCard(i), sprites[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(At(*Hand.GetCard(i)), (TPoint{100 + 15 * i, 336})) << i;
  }
}

TEST_F(MulCardLayoutTest, ArrangeLeavesAFaceDownHandAlone) {
  Configure(Hand, 470, 10, dtVertical, pdRight, true);
  Deal(Hand, "K3");
  Stage.Pumps = 0;
  RunNow(Hand.Arrange());
  EXPECT_EQ(Faces(Hand), "K3");
  EXPECT_EQ(Stage.Pumps, 0);
  EXPECT_EQ(Hand.DisplayStatus(), dsNormal);
}

// Between the steps of an animation the window runs other handlers; a new game started there clears
// every seat, and the animation must not go on with cards the seat no longer holds.
TEST_F(MulCardLayoutTest, AnAnimationStopsWhenTheSeatIsClearedUnderIt) {
  struct TCase {
    const char* Name;
    bool Gathered;  // the hand lies on a pile first
    bool OnPump;    // the clear comes at a pump, else at a slide step
    std::function<void()> Run;
  };
  const TCase cases[] = {
      {"AddCard", false, false, [this] { EXPECT_EQ(RunNow(Hand.AddCard(Take('K'))), 0); }},
      {"Gather", false, true, [this] { RunNow(Hand.Gather()); }},
      {"Gather's slide", false, false, [this] { RunNow(Hand.Gather()); }},
      {"Spread", true, true, [this] { RunNow(Hand.Spread()); }},
      {"Arrange", false, true, [this] { RunNow(Hand.Arrange()); }},
  };
  for (const TCase& c : cases) {
    Hand.Clear();
    MakeHumanHand();
    Deal(Hand, "76543");
    if (c.Gathered) RunNow(Hand.Gather());
    // The setup's own Gather is not part of the run, so the count restarts and the hook goes in
    // only after it.
    Stage.Pumps = 0;
    bool cleared = false;
    std::function<void()> clear = [&] {
      if (!cleared) Hand.Clear();
      cleared = true;
    };
    (c.OnPump ? Stage.OnPump : Stage.OnSlideStep) = clear;
    c.Run();
    // The hook refers to `cleared`, a local of this pass, so it is taken out before the pass ends
    // and the next row deals.
    Stage.OnPump = nullptr;
    Stage.OnSlideStep = nullptr;
    EXPECT_TRUE(cleared) << c.Name;
    EXPECT_EQ(Hand.Count(), 0) << c.Name;
    // The pump that ran the clear may itself be counted; a second one would mean that the
    // animation went on.
    EXPECT_LE(Stage.Pumps, 1) << c.Name << ": nothing after the clear";
  }
}

}  // namespace
}  // namespace landlord::test
