// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>

#include "seats/SeatFixture.h"

namespace landlord::test {
namespace {

using ::testing::ElementsAre;

// Pins down where a CardArea puts its cards, how it overlaps them, and how the gather, spread and
// arrange animations move them. Slot i of a horizontal seat stands at left + 15 * i, top + 16, and
// of a vertical one at left + 15, top + 16 * i; face down, the 16 becomes 12. Tests fill a seat
// through Deal and compare the places of cards and slots with such points. Animation tests hook
// Stage.OnPump or Stage.OnSlideStep before they run the operation through RunNow, so they can look
// at the seat, or clear it, halfway.
class CardAreaLayoutTest : public SeatTest {
 protected:
  static void Configure(CardArea& seat, int left, int top, Orientation direction, PopSide pop,
                        bool faceDown) {
    // The direction has to come first, because it resets the pop side and decides which sides are
    // accepted. In the case "popping left", Left would be refused while the seat is still
    // horizontal, and the later turn to vertical would leave it at Right.
    seat.SetDirection(direction);
    seat.SetPopDirection(pop);
    seat.SetOriginLeft(left);
    seat.SetOriginTop(top);
    seat.SetFaceDown(faceDown);
  }

  // '1' for a visible slot.
  static std::string VisibleSlots(const CardArea& seat) {
    std::string text;
    for (int i = 1; i <= seat.Count(); ++i)
      text += seat.GetCard(i)->Visible() ? '1' : '0';
    return text;
  }

  // Neighbours must rise strictly, so two cards with an equal ZOrder fail, while an empty seat or
  // a single card passes.
  static bool FrontInSlotOrder(const CardArea& seat) {
    for (int i = 2; i <= seat.Count(); ++i) {
      if (seat.GetCard(i)->ZOrder() <= seat.GetCard(i - 1)->ZOrder()) return false;
    }
    return true;
  }

  // The human's hand at the bottom of the table.
  void MakeHumanHand() { Configure(Hand, 100, 320, Orientation::Horizontal, PopSide::Up, false); }

  CardArea Hand;
};

// The nine components of the main window, and the two pop directions the window does not use.
TEST_F(CardAreaLayoutTest, SlotsAndPoppedCardsStandWhereTheTableExpectsThem) {
  struct Case {
    const char* Name;
    int Left, Top;
    Orientation Direction;
    PopSide Pop;
    bool FaceDown;
    // Popped2 is the absolute place of card 2 after a click: Slot1 plus Step, moved 10 toward the
    // pop side. For the human's hand that is 115 + 15 = 130 and 336 - 10 = 326.
    Point Slot1, Step, Popped2;
  };
  const Case cases[] = {
      {"right hand face up",
       470,
       10,
       Orientation::Vertical,
       PopSide::Right,
       false,
       {485, 26},
       {0, 16},
       {495, 42}},
      {"right hand face down",
       470,
       10,
       Orientation::Vertical,
       PopSide::Right,
       true,
       {485, 22},
       {0, 12},
       {495, 34}},
      {"left hand face up",
       10,
       10,
       Orientation::Vertical,
       PopSide::Right,
       false,
       {25, 26},
       {0, 16},
       {35, 42}},
      {"left hand face down",
       10,
       10,
       Orientation::Vertical,
       PopSide::Right,
       true,
       {25, 22},
       {0, 12},
       {35, 34}},
      {"human's hand",
       100,
       320,
       Orientation::Horizontal,
       PopSide::Up,
       false,
       {115, 336},
       {15, 0},
       {130, 326}},
      {"display of seat 1",
       140,
       140,
       Orientation::Horizontal,
       PopSide::Up,
       false,
       {155, 156},
       {15, 0},
       {170, 146}},
      {"display of seat 2",
       160,
       160,
       Orientation::Horizontal,
       PopSide::Up,
       false,
       {175, 176},
       {15, 0},
       {190, 166}},
      {"display of seat 3",
       120,
       120,
       Orientation::Horizontal,
       PopSide::Up,
       false,
       {135, 136},
       {15, 0},
       {150, 126}},
      {"kept card 1", 150, 20, Orientation::Horizontal, PopSide::Up, true, {165, 32}, {15, 0}, {180, 22}},
      {"kept card 2", 240, 20, Orientation::Horizontal, PopSide::Up, true, {255, 32}, {15, 0}, {270, 22}},
      {"kept card 3 face up",
       330,
       20,
       Orientation::Horizontal,
       PopSide::Up,
       false,
       {345, 36},
       {15, 0},
       {360, 26}},
      {"popping down",
       100,
       320,
       Orientation::Horizontal,
       PopSide::Down,
       false,
       {115, 336},
       {15, 0},
       {130, 346}},
      {"popping left", 470, 10, Orientation::Vertical, PopSide::Left, false, {485, 26}, {0, 16}, {475, 42}},
  };
  for (const Case& c : cases) {
    CardArea seat;
    Configure(seat, c.Left, c.Top, c.Direction, c.Pop, c.FaceDown);
    Deal(seat, "345");
    for (int i = 1; i <= 3; ++i) {
      const Point expected{c.Slot1.first + (i - 1) * c.Step.first, c.Slot1.second + (i - 1) * c.Step.second};
      EXPECT_EQ(At(*seat.GetCard(i)), expected) << c.Name << " slot " << i;
      EXPECT_EQ(Pos(seat, i), expected) << c.Name << " slot " << i;
    }
    seat.Mode = TurnMode::Human;
    seat.GetCard(2)->Click();
    EXPECT_EQ(At(*seat.GetCard(2)), c.Popped2) << c.Name;
    seat.Mode = TurnMode::Idle;
    // The cards outlive this local seat, so it gives them up, click handlers included, before it
    // goes out of scope.
    seat.Clear();
  }
}

TEST_F(CardAreaLayoutTest, SeventeenthSlotOfTheHumansHand) {
  MakeHumanHand();
  Deal(Hand, "33334444555566667");
  EXPECT_EQ(At(*Hand.GetCard(17)), (Point{355, 336}));
}

// The row step grows from 12 to 16 when the faces turn up, so slot 5 goes from 10 + 5 * 12 = 70 to
// 10 + 5 * 16 = 90. TurnOver therefore has to lay the cards out again as well as flip them.
TEST_F(CardAreaLayoutTest, TurningAColumnFaceUpWidensIt) {
  Configure(Hand, 470, 10, Orientation::Vertical, PopSide::Right, true);
  Deal(Hand, "34567");
  EXPECT_EQ(At(*Hand.GetCard(5)), (Point{485, 70}));
  EXPECT_TRUE(Hand.GetCard(5)->FaceDown());
  Hand.TurnOver();
  EXPECT_EQ(Hand.YStep(), 16);
  EXPECT_EQ(At(*Hand.GetCard(5)), (Point{485, 90}));
  EXPECT_FALSE(Hand.GetCard(5)->FaceDown());
}

// A side that does not fit the direction is dropped and the current one stays. Turning the seat
// resets the side to Right or Up, which is why the earlier Down is gone after the last
// SetDirection.
TEST_F(CardAreaLayoutTest, PopDirectionMustFitTheDirection) {
  Hand.SetPopDirection(PopSide::Left);
  EXPECT_EQ(Hand.PopDirection(), PopSide::Up);
  Hand.SetPopDirection(PopSide::Down);
  EXPECT_EQ(Hand.PopDirection(), PopSide::Down);
  Hand.SetDirection(Orientation::Vertical);
  EXPECT_EQ(Hand.PopDirection(), PopSide::Right);
  Hand.SetPopDirection(PopSide::Up);
  EXPECT_EQ(Hand.PopDirection(), PopSide::Right);
  Hand.SetDirection(Orientation::Horizontal);
  EXPECT_EQ(Hand.PopDirection(), PopSide::Up);
}

// The cards must move at once, without a call to Relayout. From the default origin 10, 10 card 2
// goes to x = 200 + 2 * 15 = 230, then to y = 300 + 16 = 316; turned vertical it stands at 200 +
// 15 = 215 and 300 + 2 * 16 = 332.
TEST_F(CardAreaLayoutTest, SettersLayTheCardsOutAgain) {
  Deal(Hand, "34");
  Hand.SetOriginLeft(200);
  EXPECT_EQ(At(*Hand.GetCard(2)), (Point{230, 26}));
  Hand.SetOriginTop(300);
  EXPECT_EQ(At(*Hand.GetCard(2)), (Point{230, 316}));
  Hand.SetDirection(Orientation::Vertical);
  EXPECT_EQ(At(*Hand.GetCard(2)), (Point{215, 332}));
}

TEST_F(CardAreaLayoutTest, RelayoutRebuildsSlotsFacesAndOverlap) {
  Deal(Hand, "34567");
  // These four calls disturb overlap, visibility, face and place in turn; Relayout undoes all of
  // them except the hidden slot 3.
  Hand.GetCard(1)->BringToFront();
  Hand.GetCard(3)->SetVisible(false);
  Hand.GetCard(4)->SetFaceDown(true);
  Hand.GetCard(2)->MoveTo(0, 0);
  Hand.Relayout();
  EXPECT_TRUE(FrontInSlotOrder(Hand));
  EXPECT_EQ(VisibleSlots(Hand), "11011") << "visibility is left alone";
  EXPECT_FALSE(Hand.GetCard(4)->FaceDown());
  EXPECT_EQ(At(*Hand.GetCard(2)), Pos(Hand, 2));
}

TEST_F(CardAreaLayoutTest, GatherSlidesTheFrontCardBackHidingEachCardItPasses) {
  MakeHumanHand();
  Deal(Hand, "34567");
  Hand.Mode = TurnMode::Human;
  Hand.GetCard(2)->Click();
  Card& front = *Hand.GetCard(5);
  Stage.Watched = &front;
  std::vector<std::string> shown;
  Stage.OnPump = [&] { shown.push_back(VisibleSlots(Hand)); };
  RunNow(Hand.Gather());

  EXPECT_THAT(Stage.PumpedAt,
              ElementsAre(Point{160, 336}, Point{145, 336}, Point{130, 336}, Point{115, 336}));
  // The front card starts at x = 175. At 160 it covers slot 4, which is still shown; at 145 it has
  // passed slot 4, which is now hidden. At 115 slots 2 to 4 are hidden and card 1 stays visible
  // underneath.
  EXPECT_THAT(shown, ElementsAre("11111", "11101", "11001", "10001"));
  EXPECT_EQ(Hand.DisplayStatus(), Arrangement::Gathered);
  EXPECT_EQ(Hand.SelCount(), 0);
  EXPECT_EQ(At(*Hand.GetCard(1)), (Point{115, 336}));
  EXPECT_EQ(At(front), (Point{115, 336}));
  EXPECT_GT(front.ZOrder(), Hand.GetCard(1)->ZOrder());
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(Pos(Hand, i), (Point{115, 336})) << "one pile for every slot";

  // A card taken in on the pile covers the one below it.
  RunNow(Hand.AddCard(Take('8')));
  EXPECT_EQ(VisibleSlots(Hand), "100001");
  EXPECT_EQ(At(*Hand.GetCard(6)), (Point{115, 336}));
}

TEST_F(CardAreaLayoutTest, SpreadUnrollsThePileLeavingEachCardBehind) {
  MakeHumanHand();
  Deal(Hand, "34567");
  RunNow(Hand.Gather());
  Card& front = *Hand.GetCard(5);
  Stage.Watched = &front;
  Stage.PumpedAt.clear();
  std::vector<std::string> shown;
  Stage.OnPump = [&] { shown.push_back(VisibleSlots(Hand)); };
  RunNow(Hand.Spread());

  EXPECT_THAT(Stage.PumpedAt, ElementsAre(Point{115, 336}, Point{130, 336}, Point{145, 336}, Point{160, 336},
                                          Point{175, 336}));
  // A slot is shown once the front card reaches its place: slot 2 at 130, slot 3 at 145, slot 4 at
  // 160. The last move to 175 uncovers nothing, so the last two entries are equal.
  EXPECT_THAT(shown, ElementsAre("10001", "11001", "11101", "11111", "11111"));
  EXPECT_EQ(Hand.DisplayStatus(), Arrangement::Spread);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(At(*Hand.GetCard(i)), (Point{100 + 15 * i, 336})) << i;
}

// With one card or none there is nothing to slide, so the status changes without a pump. The
// status still matters, because it makes the next AddCard hide the card below.
TEST_F(CardAreaLayoutTest, GatherAndSpreadOfTooFewCardsOnlyChangeTheStatus) {
  Deal(Hand, "3");
  const Point where = At(*Hand.GetCard(1));
  RunNow(Hand.Gather());
  EXPECT_EQ(Hand.DisplayStatus(), Arrangement::Gathered);
  EXPECT_EQ(Stage.Pumps, 0);
  EXPECT_TRUE(Hand.GetCard(1)->Visible());
  EXPECT_EQ(At(*Hand.GetCard(1)), where);
  RunNow(Hand.Gather());  // already a pile
  EXPECT_EQ(Hand.DisplayStatus(), Arrangement::Gathered);
  // A card taken in on a pile of one covers it, as on any pile.
  RunNow(Hand.AddCard(Take('8')));
  EXPECT_EQ(VisibleSlots(Hand), "01");

  CardArea empty;
  RunNow(empty.Gather());
  RunNow(empty.Spread());
  EXPECT_EQ(empty.DisplayStatus(), Arrangement::Spread);
}

TEST_F(CardAreaLayoutTest, ArrangeSortsAndSpreadsAFaceUpHand) {
  MakeHumanHand();
  Deal(Hand, "R2A5K3Q4J6T7989B3");
  // Kept to show that sorting exchanges faces between the cards: each slot must hold the same Card
  // object afterwards.
  std::vector<Card*> sprites;
  for (int i = 1; i <= Hand.Count(); ++i)
    sprites.push_back(Hand.GetCard(i));
  RunNow(Hand.Arrange());

  EXPECT_EQ(Faces(Hand), "334567899TJQKA2BR");
  EXPECT_EQ(VisibleSlots(Hand), std::string(17, '1'));
  EXPECT_TRUE(FrontInSlotOrder(Hand));
  EXPECT_EQ(Hand.DisplayStatus(), Arrangement::Spread);
  for (int i = 1; i <= 17; ++i) {
    EXPECT_EQ(Hand.GetCard(i), sprites[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(At(*Hand.GetCard(i)), (Point{100 + 15 * i, 336})) << i;
  }
}

TEST_F(CardAreaLayoutTest, ArrangeLeavesAFaceDownHandAlone) {
  Configure(Hand, 470, 10, Orientation::Vertical, PopSide::Right, true);
  Deal(Hand, "K3");
  Stage.Pumps = 0;
  RunNow(Hand.Arrange());
  EXPECT_EQ(Faces(Hand), "K3");
  EXPECT_EQ(Stage.Pumps, 0);
  EXPECT_EQ(Hand.DisplayStatus(), Arrangement::Spread);
}

// Between the steps of an animation the window runs other handlers; a new game started there clears
// every seat, and the animation must not go on with cards the seat no longer holds.
TEST_F(CardAreaLayoutTest, AnAnimationStopsWhenTheSeatIsClearedUnderIt) {
  struct Case {
    const char* Name;
    bool Gathered;  // the hand lies on a pile first
    bool OnPump;    // the clear comes at a pump, else at a slide step
    std::function<void()> Run;
  };
  const Case cases[] = {
      {"AddCard", false, false, [this] { EXPECT_EQ(RunNow(Hand.AddCard(Take('K'))), 0); }},
      {"Gather", false, true, [this] { RunNow(Hand.Gather()); }},
      {"Gather's slide", false, false, [this] { RunNow(Hand.Gather()); }},
      {"Spread", true, true, [this] { RunNow(Hand.Spread()); }},
      {"Arrange", false, true, [this] { RunNow(Hand.Arrange()); }},
  };
  for (const Case& c : cases) {
    Hand.Clear();
    MakeHumanHand();
    Deal(Hand, "76543");
    if (c.Gathered) RunNow(Hand.Gather());
    Stage.Pumps = 0;
    bool cleared = false;
    // Clears at the first call and does nothing later, so further pumps come from an animation
    // that went on, and Stage.Pumps counts them.
    std::function<void()> clear = [&] {
      if (!cleared) Hand.Clear();
      cleared = true;
    };
    (c.OnPump ? Stage.OnPump : Stage.OnSlideStep) = clear;
    c.Run();
    // The hooks refer to cleared, a local of this pass, so they must go before the next pass deals
    // and gathers.
    Stage.OnPump = nullptr;
    Stage.OnSlideStep = nullptr;
    EXPECT_TRUE(cleared) << c.Name;
    EXPECT_EQ(Hand.Count(), 0) << c.Name;
    // If the clear comes at a pump, that pump is the one allowed; a second would mean the
    // animation went on.
    EXPECT_LE(Stage.Pumps, 1) << c.Name << ": nothing after the clear";
  }
}

}  // namespace
}  // namespace landlord::test
