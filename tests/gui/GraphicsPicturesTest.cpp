// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn by code: their sizes, what a player reads in the strips of a hand, the cache,
// the fonts and the hint style.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "graphics/Fonts.h"
#include "graphics/PictureCache.h"
#include "graphics/PictureCatalog.h"
#include "graphics/PictureNames.h"
#include "graphics/ProgramIcon.h"
#include "gui/GraphicsTestImages.h"
#include "rules/Card.h"

namespace landlord {
namespace {

using test::HasInk;

// Tests render pictures directly, through the shared cache, or as icons, and check sizes, pixels
// and fonts. The loops over faces take their names from this list of card names without the back.
// Faces are compared by rendering them at ratio 1 and copying out a region, so a difference
// outside that region does not count. The cache and the hint style belong to the whole process, so
// the tests that check them set their own starting state first.
QStringList FaceNames() {
  QStringList names = CardPictureNames();
  names.removeAll(kBackPicture);
  return names;
}

TEST(GraphicsPictures, EveryPictureHasItsSizeAtOneAndTwoTimes) {
  std::vector<std::pair<QString, QSize>> pictures{
      {kTablePicture, {580, 445}},   {kTitlePicture, {281, 66}},   {kLandlordBadgePicture, {50, 26}},
      {kPassBadgePicture, {55, 20}}, {kButtonUpPicture, {60, 30}}, {kButtonDownPicture, {60, 30}},
      {kAboutLogoPicture, {118, 48}}};
  for (const QString& name : CardPictureNames())
    pictures.emplace_back(name, QSize(kCardWidth, kCardHeight));
  // The 54 faces and the back. An exact count keeps the loops over names from passing on a short
  // list.
  ASSERT_EQ(CardPictureNames().size(), 55);
  for (const auto& [name, size] : pictures) {
    EXPECT_EQ(PictureSize(name), size) << name.toStdString();
    for (const int ratio : {1, 2}) {
      const QImage image = RenderPicture(name, ratio);
      EXPECT_EQ(image.size(), size * ratio) << name.toStdString() << " at " << ratio;
      // This divides the pixel size by the ratio stored in the image, so a 142 × 192 card reads as
      // 71 × 96 only if rendering also recorded the ratio 2.
      EXPECT_EQ(image.deviceIndependentSize().toSize(), size) << name.toStdString();
      EXPECT_TRUE(HasInk(image)) << name.toStdString();
    }
  }
}

TEST(GraphicsPictures, UnknownNamesHaveNoPicture) {
  // Near misses as well as plain nonsense: suit digits 0 and 5 lie just outside 1 to 4, P2 and Q3
  // are jokers with a digit other than 1, "back" has the wrong case and C12 is one character too
  // long.
  for (const char* name : {"", "B1", "C0", "C5", "R1", "P2", "Q3", "back", "C12"}) {
    EXPECT_FALSE(PictureSize(name).isValid()) << name;
    EXPECT_TRUE(RenderPicture(name, 1).isNull()) << name;
  }
}

// A picture for a 2× screen is drawn at that size, not an enlarged 1× picture.
TEST(GraphicsPictures, TwoTimesPicturesAreDrawnNotEnlarged) {
  for (const char* name : {"K1", "E2", "BACK", "TITLE"}) {
    const QImage large = RenderPicture(name, 2).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // An enlarged picture could come from either kind of scaling, so the drawn one must differ
    // from both.
    for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
      const QImage enlarged = RenderPicture(name, 1)
                                  .scaled(large.size(), Qt::IgnoreAspectRatio, mode)
                                  .convertToFormat(large.format());
      int differing = 0;
      int inked = 0;
      for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
          const QRgb drawn = large.pixel(x, y);
          const QRgb scaled = enlarged.pixel(x, y);
          if (qAlpha(drawn) != 0) ++inked;
          // The largest difference among the four channels, so a change in one colour or in alpha
          // alone is enough to count.
          const int difference =
              std::max({qAbs(qRed(drawn) - qRed(scaled)), qAbs(qGreen(drawn) - qGreen(scaled)),
                        qAbs(qBlue(drawn) - qBlue(scaled)), qAbs(qAlpha(drawn) - qAlpha(scaled))});
          if (difference > 48) ++differing;
        }
      }
      // The limit grows with the drawn area: if all 142 × 192 = 27264 pixels of a card had ink,
      // 27264 / 100 gives 272 and at least 273 pixels would have to differ. An empty picture fails
      // too, since 0 is not greater than 0.
      EXPECT_GT(differing, inked / 100) << name;
    }
  }
}

// Each card must be told from every other by the strip a fanned hand shows (15 pixels at the left)
// and by the strip a side hand shows (16 pixels at the top).
TEST(GraphicsPictures, EveryFaceIsDistinctInTheStripsOfAHand) {
  const QStringList names = FaceNames();
  ASSERT_EQ(names.size(), 54);
  // The strips match the spacing of open hands on the table: 15 pixels from card to card in the
  // human row, and 16 downwards at the sides, where slot 5 stands at 10 + 16 × 5 = 90.
  for (const QRect strip : {QRect(0, 0, 15, kCardHeight), QRect(0, 0, kCardWidth, 16)}) {
    std::vector<QImage> strips;
    for (const QString& name : names)
      strips.push_back(RenderPicture(name, 1).copy(strip));
    for (int i = 0; i < names.size(); ++i) {
      // Starting at i + 1 compares each pair once and no face with itself, which makes 54 × 53 / 2
      // = 1431 pairs for a strip.
      for (int j = i + 1; j < names.size(); ++j) {
        EXPECT_NE(strips[i], strips[j]) << names[i].toStdString() << " and " << names[j].toStdString();
      }
    }
  }
}

// The middle of the card (pips, court figure, jester) tells every face apart as well.
TEST(GraphicsPictures, EveryFaceHasItsOwnMiddle) {
  const QStringList names = FaceNames();
  // Columns 16 to 54 and rows 18 to 77, clear of both strips tested above, so the marks at the
  // card's edge cannot make two middles differ.
  const QRect middle(16, 18, 39, 60);
  std::vector<QImage> middles;
  for (const QString& name : names)
    middles.push_back(RenderPicture(name, 1).copy(middle));
  for (int i = 0; i < names.size(); ++i) {
    for (int j = i + 1; j < names.size(); ++j) {
      EXPECT_NE(middles[i], middles[j]) << names[i].toStdString() << " and " << names[j].toStdString();
    }
  }
}

struct InkCount {
  int Red = 0;
  int Black = 0;
};

// Counts clearly red and clearly black pixels. The ranges do not overlap, and tones between them
// count for neither: (200, 30, 30) is red and (20, 20, 20) is black, while (120, 40, 40) is left
// out, as a blended edge may be.
InkCount InkOf(const QImage& image) {
  InkCount ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() < 250) continue;  // the rounded corners and their edges
      if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++ink.Red;
      if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++ink.Black;
    }
  }
  return ink;
}

// Hearts, diamonds and the big joker are red in the strip, spades, clubs and the small joker black.
TEST(GraphicsPictures, TheStripShowsTheSuitsColour) {
  for (const QString& name : FaceNames()) {
    const int suit = name[1].digitValue();
    // Both jokers carry the digit 1, which is a black suit, so the big joker Q1 has to be named as
    // an exception. Among the other faces, C2 and O4 come out red and K1 black.
    const bool red = name == "Q1" || (name != "P1" && (suit == 2 || suit == 4));
    const InkCount ink = InkOf(RenderPicture(name, 1).copy(0, 0, 15, kCardHeight));
    if (red) {
      EXPECT_GT(ink.Red, 20) << name.toStdString();
      // Not a single pixel of the other colour is allowed, while the card's own colour needs more
      // than 20, so a few stray pixels do not pass for a suit mark.
      EXPECT_EQ(ink.Black, 0) << name.toStdString();
    } else {
      EXPECT_GT(ink.Black, 20) << name.toStdString();
      EXPECT_EQ(ink.Red, 0) << name.toStdString();
    }
  }
}

TEST(GraphicsPictures, CacheDrawsOnFirstUseAndKeepsEachRatio) {
  PictureCache& cache = PictureCache::Instance();
  // The instance is shared with the other tests of the run, so the counts below hold only from an
  // emptied cache.
  cache.Clear();
  EXPECT_EQ(cache.CachedCount(), 0);
  const qint64 first = cache.Picture("K1", 1).cacheKey();
  EXPECT_EQ(cache.CachedCount(), 1);
  // A ratio that is off by a rounding error must find the entry for 1. The equal cache key shows
  // that the same image came back, not a new one with the same pixels.
  EXPECT_EQ(cache.Picture("K1", 1.0000001).cacheKey(), first);
  EXPECT_EQ(cache.CachedCount(), 1);
  EXPECT_EQ(cache.Picture("K1", 2).size(), QSize(142, 192));
  EXPECT_EQ(cache.Pixmap("K1", 2).deviceIndependentSize().toSize(), QSize(kCardWidth, kCardHeight));
  // One entry for each ratio: the pixmap at 2 adds none to the count beside the picture at 2.
  EXPECT_EQ(cache.CachedCount(), 2);
  EXPECT_TRUE(cache.Picture("no such picture", 1).isNull());
}

TEST(GraphicsPictures, ChineseTextsHaveRealGlyphs) {
  const QString texts = QStringLiteral("桌上地主出牌当地主不当积分表下家出牌上家自家乐笨玩");
  for (const QFont& font : {SongFont(16), SongFont(21), KaiFont(52)}) {
    const QFontMetrics metrics(font);
    for (const QChar c : texts)
      EXPECT_TRUE(metrics.inFont(c)) << QFontInfo(font).family().toStdString();
  }
  // families() gives the names asked for, not the font the system matched. The glyph check above
  // covers the matched font, and its failure message names that one.
  EXPECT_EQ(SongFont(16).families().first(), "AR PL UMing CN");
  EXPECT_EQ(KaiFont(16).families().first(), "AR PL UKai CN");
  EXPECT_EQ(SongFont(16).pixelSize(), 16);
}

TEST(GraphicsPictures, HintsAreLimeSongOnGrey) {
  // Tooltip palette and font are static settings of QToolTip, so they are read back from there and
  // stay set for later tests.
  ApplyHintStyle();
  const QPalette palette = QToolTip::palette();
  EXPECT_EQ(palette.color(QPalette::ToolTipBase), QColor(128, 128, 128));
  EXPECT_EQ(palette.color(QPalette::ToolTipText), QColor(0, 255, 0));
  EXPECT_EQ(QToolTip::font().pixelSize(), 21);
  EXPECT_EQ(QToolTip::font().families().first(), "AR PL UMing CN");
}

TEST(GraphicsPictures, IconComesInSmallAndLargeSizes) {
  const QList<QSize> sizes = ProgramIcon().availableSizes();
  for (const int size : {16, 32, 48, 256})
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  EXPECT_TRUE(HasInk(RenderIcon(16)));
}

// The sizes drawn on a thread ahead of time are the sizes drawn in place, pixel for pixel.
TEST(GraphicsPictures, APreparedIconIsTheIconDrawnInPlace) {
  PrepareProgramIcon();
  const QIcon prepared = ProgramIcon();
  const QIcon inPlace = ProgramIcon();
  // Stops here if the sizes differ, because an icon asked for a size it lacks may return a smaller
  // pixmap and the loop would then compare unlike pictures.
  ASSERT_EQ(prepared.availableSizes(), inPlace.availableSizes());
  for (const QSize& size : prepared.availableSizes()) {
    // Prepared sizes are held against a fresh rendering and then against the second icon, so both
    // icons must agree with RenderIcon.
    EXPECT_TRUE(test::SameImage(prepared.pixmap(size).toImage(), RenderIcon(size.width()))) << size.width();
    EXPECT_TRUE(test::SameImage(prepared.pixmap(size).toImage(), inPlace.pixmap(size).toImage()))
        << size.width();
  }
}

}  // namespace
}  // namespace landlord
