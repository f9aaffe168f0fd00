// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "seats/SeatFixture.h"

namespace landlord::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Exercises what a CardArea does with the cards it holds: taking them in, giving them up, sorting,
// selecting by click and playing them out. Record connects the seat's events to the fixture, so
// the tests can compare the order of reports in Log and the cards that left in Deleted. Mode
// steers the operations: clicks need Human, a human's play takes popped cards, and a computer's
// play finds cards by value. TableDisplayTest adds a second area and connects the hand's
// OnDeleteCard to its PlaceCard, so a play travels card by card from hand to table.
class CardAreaTest : public SeatTest {
 protected:
  CardAreaTest() {
    // The human's hand at the bottom of the table.
    Hand.SetOriginLeft(100);
    Hand.SetOriginTop(320);
    Hand.deck = &deck;
    Hand.Tag = 3;
    Hand.seat = 3;
    Record(Hand);
  }

  // Pops the slots marked '1' with left clicks, then forgets the events they caused.
  void Select(std::string_view slots) {
    // The mode stays Human afterwards, so PopCards can follow directly. A click toggles, so the
    // marked slots must not be popped yet.
    Hand.Mode = TurnMode::Human;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] == '1') Hand.GetCard(static_cast<int>(i) + 1)->Click();
    }
    Log.clear();
  }

  // Recounts the cards slot by slot and compares the result with the tally the seat keeps itself,
  // which would drift if a removal or sort updated just one of them. Each Tag must equal its slot,
  // counted from 1.
  void ExpectConsistent(const CardArea& seat) {
    CardTally tally;
    for (int i = 1; i <= seat.Count(); ++i) {
      EXPECT_EQ(seat.GetCard(i)->Tag, i);
      tally.AddCard(seat.GetCard(i)->Value());
    }
    EXPECT_TRUE(tally.SameCards(seat.CardArray())) << FormatCards(seat.CardArray());
  }

  CardArea Hand;
};

TEST_F(CardAreaTest, StartsEmptyWithThePublishedDefaults) {
  CardArea seat;
  EXPECT_EQ(seat.Count(), 0);
  EXPECT_EQ(seat.SelCount(), 0);
  EXPECT_EQ(seat.tableOwner, 0);
  EXPECT_EQ(seat.OriginLeft(), 10);
  EXPECT_EQ(seat.OriginTop(), 10);
  EXPECT_EQ(seat.Direction(), Orientation::Horizontal);
  EXPECT_EQ(seat.PopDirection(), PopSide::Up);
  EXPECT_EQ(seat.DisplayStatus(), Arrangement::Spread);
  EXPECT_FALSE(seat.FaceDown());
  EXPECT_EQ(seat.Mode, TurnMode::Idle);
  EXPECT_EQ(seat.XStep(), 15);
  EXPECT_EQ(seat.YStep(), 16);
  EXPECT_FALSE(seat.sharesCards);
  EXPECT_FALSE(seat.isLandlord);
  EXPECT_EQ(seat.deck, nullptr);
}

TEST_F(CardAreaTest, AddCardFliesTheCardInAndTakesItOver) {
  Hand.Hint = "hint";
  Hand.SetFaceDown(true);
  Card& first = Take('5');
  Card& second = Take('9');
  second.SetFaceDown(false);  // dealt face up, like the card of deck slot 2
  EXPECT_EQ(RunNow(Hand.AddCard(first)), 1);
  // Drops the steps of the first card, so that those checked below belong to the second.
  Stage.Steps.clear();
  EXPECT_EQ(RunNow(Hand.AddCard(second)), 2);

  EXPECT_FALSE(Stage.Steps.empty()) << "the card slides in visible steps";
  // Slot 2 of a face-down seat: 100 + 2 * 15 = 130 and 320 + 12 = 332.
  EXPECT_EQ(At(second), (Point{130, 332}));
  EXPECT_EQ(second.Tag, 2);
  EXPECT_TRUE(second.Visible());
  EXPECT_GT(second.ZOrder(), first.ZOrder());
  EXPECT_TRUE(second.FaceDown()) << "takes the component's side once it has arrived";
  EXPECT_EQ(second.Hint(), "hint");
  EXPECT_TRUE(second.ShowHint());
  EXPECT_TRUE(second.OnClick);
  EXPECT_TRUE(second.OnRightButtonPress);
  EXPECT_EQ(FormatCards(Hand.CardArray()), "59");
}

TEST_F(CardAreaTest, RemoveCardClosesTheGapWithTagsAndPops) {
  Deal(Hand, "34567");
  Select("00011");
  // Taken before the removal, because slot 2 holds the 5 afterwards. The popped 6 and 7 move from
  // slots 4 and 5 to 3 and 4 and must stay popped.
  Card& removed = *Hand.GetCard(2);
  Hand.RemoveCard(2);

  EXPECT_EQ(Faces(Hand), "3567");
  EXPECT_EQ(PoppedSlots(Hand), "0011");
  ExpectConsistent(Hand);
  EXPECT_FALSE(removed.OnClick);
  EXPECT_FALSE(removed.OnRightButtonPress);
  EXPECT_FALSE(removed.ShowHint());
  EXPECT_TRUE(removed.Visible()) << "whoever takes the card next places it";

  Hand.RemoveCard(9);  // no such slot
  EXPECT_EQ(Hand.Count(), 4);
}

TEST_F(CardAreaTest, ClearReturnsTheCardsToTheDeck) {
  Deal(Hand, "3KR");
  Select("010");
  std::vector<Card*> held{Hand.GetCard(1), Hand.GetCard(2), Hand.GetCard(3)};
  Hand.Clear();

  EXPECT_EQ(Hand.Count(), 0);
  EXPECT_EQ(Hand.SelCount(), 0);
  EXPECT_EQ(Hand.CardArray().Total(), 0);
  EXPECT_EQ(Hand.SelArray().Total(), 0);
  EXPECT_TRUE(Log.empty()) << "nothing is laid out or reported";
  for (Card* card : held) {
    EXPECT_FALSE(card->Visible());
    EXPECT_TRUE(card->FaceDown());
    EXPECT_EQ(At(*card), (Point{240, 130}));
    EXPECT_FALSE(card->OnClick);
  }
}

// One card is listed by two areas here, and the later AddCard gives its Tag and click handlers to
// the hand. Clearing the sharing area must therefore empty its own list without hiding, moving or
// unbinding the card.
TEST_F(CardAreaTest, ClearOfASharingAreaLeavesItsCardWhereItIs) {
  CardArea kept;
  kept.sharesCards = true;
  kept.SetFaceDown(true);
  Card& card = Take('A');
  RunNow(kept.AddCard(card));
  RunNow(Hand.AddCard(card));  // the landlord takes the kept card in
  const Point where = At(card);
  kept.Clear();

  EXPECT_EQ(kept.Count(), 0);
  EXPECT_TRUE(card.Visible());
  EXPECT_EQ(At(card), where);
  EXPECT_EQ(card.Tag, 1);
  EXPECT_TRUE(card.OnClick) << "the hand keeps its bindings";
}

// Equal values are ordered by rising suit, so the seven of suit 1 ends up before the seven of suit
// 4 although it was added later. The Card objects keep their slots and exchange faces, and the
// pops have to move along: the popped seven goes from slot 2 to 3, the big joker from 1 to 6.
TEST_F(CardAreaTest, SortCardsMovesFacesNotSprites) {
  // Two sevens in falling suit order, jokers first.
  for (Card* card : {&DeckCard(15, 1), &DeckCard(5, 4), &DeckCard(1, 2), &DeckCard(14, 1), &DeckCard(5, 1),
                     &DeckCard(12, 3)}) {
    RunNow(Hand.AddCard(*card));
  }
  Select("110000");  // the big joker and the seven of diamonds
  std::vector<Card*> sprites;
  for (int i = 1; i <= Hand.Count(); ++i)
    sprites.push_back(Hand.GetCard(i));
  const CardTally before = Hand.CardArray();
  Hand.SortCards();

  EXPECT_EQ(Faces(Hand), "377ABR");
  std::vector<int> suits;
  for (int i = 1; i <= Hand.Count(); ++i) {
    EXPECT_EQ(Hand.GetCard(i), sprites[static_cast<std::size_t>(i - 1)]);
    suits.push_back(Hand.GetCard(i)->Suit());
  }
  EXPECT_THAT(suits, ElementsAre(2, 1, 4, 3, 1, 1));
  EXPECT_EQ(PoppedSlots(Hand), "001001") << "each pop follows its face";
  EXPECT_TRUE(Hand.CardArray().SameCards(before));
  ExpectConsistent(Hand);
}

// Each click sends two reports. The first says 1 if the popped cards form a play and 0 if not; the
// second is canout with the popped cards, or canpass once none is left.
TEST_F(CardAreaTest, LeftClickTogglesTheCardAndReports) {
  Deal(Hand, "3457");
  Hand.Mode = TurnMode::Human;
  Card& four = *Hand.GetCard(2);
  four.Click();
  EXPECT_THAT(Log, ElementsAre("select 1", "canout 4"));
  EXPECT_EQ(At(four), (Point{130, 326}));
  EXPECT_EQ(Hand.SelCount(), 1);

  Log.clear();
  four.Click();
  EXPECT_THAT(Log, ElementsAre("select 0", "canpass"));
  EXPECT_EQ(At(four), (Point{130, 336})) << "back exactly in line";
  EXPECT_EQ(Hand.SelCount(), 0);

  Log.clear();
  Hand.GetCard(1)->Click();
  Hand.GetCard(4)->Click();  // 3 and 7 form no play
  EXPECT_THAT(Log, ElementsAre("select 1", "canout 3", "select 0", "canout 37"));
  EXPECT_EQ(PoppedSlots(Hand), "1001");
}

TEST_F(CardAreaTest, ClicksAreIgnoredOutsideTheHumansTurnOrOnAPile) {
  // The last case shows that the human's turn is not enough: a gathered hand ignores clicks as
  // well.
  struct Case {
    TurnMode Status;
    bool Gathered;
  };
  for (const Case& c :
       {Case{TurnMode::Idle, false}, Case{TurnMode::Computer, false}, Case{TurnMode::Human, true}}) {
    CardArea seat;
    Record(seat);
    Deal(seat, "33");
    if (c.Gathered) RunNow(seat.Gather());
    seat.Mode = c.Status;
    Log.clear();
    seat.GetCard(2)->Click();
    seat.GetCard(2)->RightButtonPress();
    EXPECT_EQ(seat.SelCount(), 0) << static_cast<int>(c.Status) << c.Gathered;
    EXPECT_TRUE(Log.empty());
    seat.Mode = TurnMode::Idle;
    seat.Clear();
  }
}

TEST_F(CardAreaTest, AClickOnACardHeldElsewhereIsIgnored) {
  CardArea kept;
  kept.sharesCards = true;
  Card& card = Take('A');
  RunNow(kept.AddCard(card));
  Deal(Hand, "3");
  RunNow(Hand.AddCard(card));  // now slot 2 of the hand; the area still lists it
  kept.Mode = TurnMode::Human;
  // Called directly, because the card's own OnClick now belongs to the hand. The card's Tag is 2,
  // its slot there, while this area holds a single slot, so the Tag cannot serve as an index here.
  kept.CardClick(card);
  EXPECT_EQ(kept.SelCount(), 0);
  EXPECT_FALSE(kept.Popped(1));
}

// The run goes left from the clicked card through equal values or values one lower, as long as the
// cards are in the same state as the clicked one. Equal cards to its right join in. If the left
// neighbour has the same value, as for the second seven, just that value is toggled.
TEST_F(CardAreaTest, RightClickTogglesTheRunEndingAtTheCard) {
  struct Case {
    const char* Hand;
    const char* PoppedBefore;
    int Slot;
    const char* PoppedAfter;
  };
  const Case cases[] = {
      {"34556778", "00000000", 6, "11111110"},  // the first seven: the run 3..7 and the other seven
      {"34556778", "00000000", 7, "00000110"},  // the second seven: only the sevens
      {"3467", "0000", 4, "0011"},              // a gap of two values stops the run
      {"3568", "0000", 4, "0001"},
      {"3345", "0000", 1, "1100"},              // from the first slot only rightward
      {"34556778", "11111110", 6, "00000000"},  // a popped run drops the same way
      {"345678", "101110", 5, "100000"},        // ... and stops at a card in the other state
      {"345567", "001000", 5, "001110"},        // an unpopped run stops at a popped card
  };
  for (const Case& c : cases) {
    CardArea seat;
    Deal(seat, c.Hand);
    seat.Mode = TurnMode::Human;
    // Slot i is character i - 1, and the loop ends at the terminator, so the text must not be
    // longer than the hand.
    for (int i = 1; c.PoppedBefore[i - 1] != '\0'; ++i) {
      if (c.PoppedBefore[i - 1] == '1') seat.GetCard(i)->Click();
    }
    seat.GetCard(c.Slot)->RightButtonPress();
    EXPECT_EQ(PoppedSlots(seat), c.PoppedAfter) << c.Hand << " " << c.PoppedBefore << " slot " << c.Slot;
    int popped = 0;
    for (int i = 1; i <= seat.Count(); ++i)
      popped += seat.Popped(i) ? 1 : 0;
    EXPECT_EQ(seat.SelCount(), popped);
    EXPECT_EQ(seat.SelArray().Total(), popped);
    seat.Mode = TurnMode::Idle;
    seat.Clear();
  }
}

// The reports come in a pair per card, not once at the end. The 5 alone is a play, but 45 and 345
// are not, so the flag falls from 1 to 0 on the way.
TEST_F(CardAreaTest, RightClickReportsEveryCardItTakes) {
  Deal(Hand, "3456");
  Hand.Mode = TurnMode::Human;
  Hand.GetCard(3)->RightButtonPress();  // 5, then 4, then 3
  EXPECT_THAT(Log, ElementsAre("select 1", "canout 5", "select 0", "canout 45", "select 0", "canout 345"));
}

// The start report lists the play in rising order, but the cards leave by group size and then by
// falling value. In 5559 the three fives go before the higher 9; in 44449K the fours go first,
// then K, then 9.
TEST_F(CardAreaTest, PopCardsLeaveLargestGroupFirstThenHigherValue) {
  struct Case {
    const char* Hand;
    const char* Selected;
    const char* Start;
    std::vector<std::string> Deleted;
  };
  const Case cases[] = {
      {"355579", "011101", "5559", {"delete 5", "delete 5", "delete 5", "delete 9"}},
      {"345678", "111110", "34567", {"delete 7", "delete 6", "delete 5", "delete 4", "delete 3"}},
      {"44449K",
       "111111",
       "44449K",
       {"delete 4", "delete 4", "delete 4", "delete 4", "delete K", "delete 9"}},
      {"334455",
       "111111",
       "334455",
       {"delete 5", "delete 5", "delete 4", "delete 4", "delete 3", "delete 3"}},
  };
  for (const Case& c : cases) {
    CardArea seat;
    Record(seat);
    Deal(seat, c.Hand);
    seat.Mode = TurnMode::Human;
    for (int i = 1; c.Selected[i - 1] != '\0'; ++i) {
      if (c.Selected[i - 1] == '1') seat.GetCard(i)->Click();
    }
    Log.clear();
    RunNow(seat.PopCards());
    std::vector<std::string> expected{std::string("start ") + c.Start};
    expected.insert(expected.end(), c.Deleted.begin(), c.Deleted.end());
    expected.push_back("select 0");
    EXPECT_THAT(Log, ElementsAreArray(expected)) << c.Hand;
    seat.Mode = TurnMode::Idle;
    seat.Clear();
  }
}

// Removal closes the gap, so slots shift during the play: once slot 1 has left, the next five
// stands in slot 2 of 355. The cards are compared by address, since their values are equal.
TEST_F(CardAreaTest, WithinAValueTheLowestSlotLeavesFirst) {
  Deal(Hand, "5355");
  Select("1011");
  std::vector<Card*> fives{Hand.GetCard(1), Hand.GetCard(3), Hand.GetCard(4)};
  RunNow(Hand.PopCards());
  EXPECT_EQ(Deleted, fives);
}

// PopCards takes what is popped without asking whether it forms a play. The 9 moves from slot 8 at
// x = 220 to slot 5 at x = 175.
TEST_F(CardAreaTest, AfterAPlayTheRestStandsInLineWithoutGaps) {
  Deal(Hand, "34556789");
  Select("00111000");  // 5 5 6
  RunNow(Hand.PopCards());
  EXPECT_EQ(Faces(Hand), "34789");
  EXPECT_EQ(PoppedSlots(Hand), "00000");
  EXPECT_EQ(Hand.SelCount(), 0);
  EXPECT_EQ(Hand.SelArray().Total(), 0);
  ExpectConsistent(Hand);
  for (int i = 1; i <= Hand.Count(); ++i) {
    EXPECT_EQ(At(*Hand.GetCard(i)), (Point{100 + 15 * i, 336})) << i;
  }
}

TEST_F(CardAreaTest, ComputerPlaysFindCardsByValueInAnUnsortedHand) {
  Deal(Hand, "9535K5");
  Hand.Mode = TurnMode::Computer;
  std::vector<Card*> fives{Hand.GetCard(2), Hand.GetCard(4), Hand.GetCard(6)};
  RunNow(Hand.PlayCards(Cards("555")));
  EXPECT_THAT(Log, ElementsAre("start 555", "delete 5", "delete 5", "delete 5", "select 0"));
  EXPECT_EQ(Deleted, fives);
  EXPECT_EQ(Faces(Hand), "93K");
  ExpectConsistent(Hand);
}

// The start report names the whole play asked for, 55, although one five is held and one delete
// follows. In the human's turn the unpopped 9 does not count as available, so nothing leaves.
TEST_F(CardAreaTest, ACardOfThePlayThatIsNotHeldIsSkipped) {
  Deal(Hand, "59");
  Hand.Mode = TurnMode::Computer;
  RunNow(Hand.PlayCards(Cards("55")));
  EXPECT_THAT(Log, ElementsAre("start 55", "delete 5", "select 0"));
  EXPECT_EQ(Faces(Hand), "9");
  // The human's play takes only popped cards.
  Hand.Mode = TurnMode::Human;
  Log.clear();
  RunNow(Hand.PlayValue(CharValue('9'), 1));
  EXPECT_THAT(Log, ElementsAre("start 9", "select 0"));
  EXPECT_EQ(Faces(Hand), "9");
}

// For 2 the search passes over the single 3 and takes the fours. For 3 no value is held often
// enough, and 0 is refused; in both cases not even a start report is sent.
TEST_F(CardAreaTest, PlayLowestTakesTheLowestValueHeldOftenEnough) {
  struct Case {
    int N;
    const char* Played;  // nullptr: nothing happens
    const char* Left;
  };
  const Case cases[] = {
      {1, "3", "K445566"}, {2, "44", "K35566"}, {3, nullptr, "K3445566"}, {0, nullptr, "K3445566"}};
  for (const Case& c : cases) {
    CardArea seat;
    Record(seat);
    Deal(seat, "K3445566");
    seat.Mode = TurnMode::Computer;
    Log.clear();
    RunNow(seat.PlayLowest(c.N));
    if (c.Played == nullptr) {
      EXPECT_TRUE(Log.empty()) << c.N;
    } else {
      ASSERT_FALSE(Log.empty());
      EXPECT_EQ(Log.front(), std::string("start ") + c.Played) << c.N;
    }
    EXPECT_EQ(Faces(seat), c.Left) << c.N;
    seat.Mode = TurnMode::Idle;
    seat.Clear();
  }
}

TEST_F(CardAreaTest, APassOnlyReports) {
  Deal(Hand, "345");
  Select("010");
  Hand.DoPass();
  EXPECT_THAT(Log, ElementsAre("pass"));
  EXPECT_EQ(Faces(Hand), "345");
  EXPECT_EQ(PoppedSlots(Hand), "010");
}

// The right click pops all five cards, the run 3 to 6 with both threes, and the left click drops
// slot 1 again. So PopCards leaves one 3, and every report on the way meets an empty handler.
TEST_F(CardAreaTest, UnboundEventsAreSkipped) {
  CardArea seat;
  Deal(seat, "33456");
  seat.Mode = TurnMode::Human;
  seat.GetCard(5)->RightButtonPress();
  seat.GetCard(1)->Click();
  RunNow(seat.PopCards());
  seat.DoPass();
  EXPECT_EQ(Faces(seat), "3");
}

// A handler that clears the seat (a new game started while the window ran other handlers) ends the
// operation that called it.
TEST_F(CardAreaTest, AHandlerThatClearsTheSeatEndsTheOperation) {
  Deal(Hand, "34567");
  Select("11111");
  Hand.OnDeleteCard = [this](CardArea& seat, Card&) {
    Log.push_back("delete");
    seat.Clear();
    return NoWait();
  };
  RunNow(Hand.PopCards());
  // The closing "select 0" is missing too: after the clear the play must neither touch another
  // slot nor report.
  EXPECT_THAT(Log, ElementsAre("start 34567", "delete"));
  EXPECT_EQ(Hand.Count(), 0);

  Deal(Hand, "34567");
  Hand.Mode = TurnMode::Human;
  // A right click reports after every card, so this clears the seat while the run is still being
  // popped. The 7 is reported and the 6 is not reached.
  Hand.OnCanOut = [this](CardArea& seat, const CardTally&) {
    Log.push_back("canout");
    seat.Clear();
  };
  Log.clear();
  Hand.GetCard(5)->RightButtonPress();
  EXPECT_THAT(Log, ElementsAre("select 1", "canout"));
  EXPECT_EQ(Hand.Count(), 0);
}

TEST_F(CardAreaTest, APlaceCutShortByAClearLeavesTheDisplayEmpty) {
  for (const int placeIndex : {3, 2}) {  // after the play shown, and inside it
    CardArea display;
    for (char c : std::string("345"))
      RunNow(display.PlaceCard(Take(c)));
    display.PlaceIndex = placeIndex;
    Stage.OnSlideStep = [&] { display.Clear(); };
    RunNow(display.PlaceCard(Take('K')));
    // The hook refers to display, a local of this pass, so it must be dropped before display goes
    // out of scope.
    Stage.OnSlideStep = nullptr;
    EXPECT_EQ(display.Count(), 0) << placeIndex;
    EXPECT_EQ(display.CardArray().Total(), 0) << placeIndex;
  }
}

// The round driver's handler: every card that leaves the hand goes to the seat's table display.
class TableDisplayTest : public CardAreaTest {
 protected:
  TableDisplayTest() {
    Display.SetOriginLeft(120);
    Display.SetOriginTop(120);
    Display.Hint = "自家出牌";
    Display.deck = &deck;
    Hand.OnDeleteCard = [this](CardArea&, Card& card) { return Display.PlaceCard(card); };
  }

  void Turn(const char* play) {
    // Starts the next play at slot 1. The earlier play is not cleared here but by the first card
    // placed, so a pass, given as nullptr, leaves it in view.
    Display.PlaceIndex = 1;
    Hand.Mode = TurnMode::Computer;
    if (play != nullptr) RunNow(Hand.PlayCards(Cards(play)));
    Hand.Mode = TurnMode::Idle;
  }

  // Scans the whole deck, so the result counts the cards in the hand as well as those on the
  // display.
  std::vector<Card*> Visible() const {
    std::vector<Card*> shown;
    for (int slot = 1; slot <= kDeckSize; ++slot) {
      if (deck.Cards(slot)->Visible()) shown.push_back(deck.Cards(slot));
    }
    return shown;
  }

  CardArea Display;
};

// The highest card leaves the hand first, so the display reads 76543 from slot 1 on. PlaceIndex
// ends one past the last slot, at 6.
TEST_F(TableDisplayTest, ShowsThePlayInOrderEachCardOnTop) {
  Deal(Hand, "3345567");
  Turn("34567");
  EXPECT_EQ(Faces(Display), "76543");
  for (int i = 1; i <= Display.Count(); ++i) {
    const Card& card = *Display.GetCard(i);
    EXPECT_EQ(At(card), (Point{120 + 15 * i, 136}));
    EXPECT_EQ(card.Hint(), "自家出牌");
    if (i > 1) {
      EXPECT_GT(card.ZOrder(), Display.GetCard(i - 1)->ZOrder());
    }
  }
  EXPECT_EQ(Display.PlaceIndex, 6);
  EXPECT_EQ(FormatCards(Display.CardArray()), "34567");
}

TEST_F(TableDisplayTest, ALaterShorterPlayHidesTheWholeEarlierOne) {
  Deal(Hand, "3345567");
  Turn("34567");
  Turn(nullptr);  // a pass keeps the last play in view
  // Five cards on the display and the 3 and 5 left in the hand.
  EXPECT_EQ(Visible().size(), 7u);
  Turn("5");
  EXPECT_EQ(Display.Count(), 1);
  EXPECT_EQ(FormatCards(Display.CardArray()), "5");
  // Only the single and the hand's last card are still on the table.
  const std::vector<Card*> shown = Visible();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), Display.GetCard(1)) != shown.end());
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), Hand.GetCard(1)) != shown.end());
}

// The display shows 543, so slot 2 holds the 4. Unlike a place at slot 1, this one keeps the later
// slots: the 4 is hidden and unbound, the 3 behind it stays, and the tally becomes 335.
TEST_F(TableDisplayTest, APlaceInsideThePlayReplacesTheCardShownThere) {
  Deal(Hand, "3345");
  Turn("345");
  Card& old = *Display.GetCard(2);
  Display.PlaceIndex = 2;
  // Taken before RemoveCard, which empties the hand; the card stays visible and PlaceCard then
  // gives it its new slot.
  Card& three = *Hand.GetCard(1);
  Hand.RemoveCard(1);
  RunNow(Display.PlaceCard(three));
  EXPECT_EQ(Display.GetCard(2), &three);
  EXPECT_EQ(three.Tag, 2);
  EXPECT_FALSE(old.Visible());
  EXPECT_FALSE(old.OnClick);
  EXPECT_EQ(FormatCards(Display.CardArray()), "335");
  EXPECT_EQ(Display.PlaceIndex, 3);
}

TEST_F(TableDisplayTest, ClearPutsTheShownCardsBackOnTheDeck) {
  Deal(Hand, "345");
  Turn("45");
  Display.Clear();
  EXPECT_EQ(Display.Count(), 0);
  // The 3 still in the hand is the one visible card.
  EXPECT_EQ(Visible().size(), 1u);
}

}  // namespace
}  // namespace landlord::test
