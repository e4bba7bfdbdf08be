/*
 * Splits images into the pieces that show something and checks that putting them together gives
 * back the same pixels. Images not worth splitting must stay one piece that shares the source's
 * data, and copies of a split must share it too.
 */
#include "engine/ui/SparseImage.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

TEST(SparseImage, KeepsOnlyTheCellsThatShowSomethingAndPutsThemBackExactly)
{
    QImage image = Blank({700, 500});
    // Alpha 1 is the faintest pixel that still counts as shown, and it must survive the split.
    image.setPixelColor(0, 0, QColor(255, 0, 0, 1));
    for (int y = 200; y < 260; ++y) {
        for (int x = 300; x < 420; ++x)
            image.setPixelColor(x, y, QColor(20, 40, 200, 128 + (x + y) % 128));
    }
    image.setPixelColor(699, 499, Qt::green);

    const SparseImage sparse(image);
    EXPECT_EQ(sparse.Size(), image.size());
    EXPECT_TRUE(sparse.HasAlphaChannel());
    // The full image takes 700 * 500 * 4 = 1,400,000 bytes, the drawn block only 120 * 60 * 4 =
    // 28,800. The limit of 140,000 leaves room for whole cells around it.
    EXPECT_LT(sparse.SizeInBytes(), image.sizeInBytes() / 10);
    EXPECT_EQ(sparse.Whole(), image);

    QRegion covered;
    for (const SparseImage::Piece& piece : sparse.Pieces()) {
        const QRect area(piece.at, piece.image.size());
        // A translucent pixel held by two pieces would be blended twice when they are drawn.
        EXPECT_FALSE(covered.intersects(area)) << "pieces overlap";
        EXPECT_TRUE(image.rect().contains(area));
        covered += area;
    }
    for (const QPoint shown : {QPoint(0, 0), QPoint(300, 200), QPoint(419, 259), QPoint(699, 499)})
        EXPECT_TRUE(covered.contains(shown)) << shown.x() << "," << shown.y();
    EXPECT_FALSE(covered.contains(QPoint(100, 400)));
}

TEST(SparseImage, LeavesSmallOpaqueAndEmptyImagesWhole)
{
    const QImage small = Blank({100, 100});
    QImage opaque(800, 600, QImage::Format_RGB32);
    opaque.fill(Qt::white);
    for (const QImage& image : {small, opaque}) {
        const SparseImage sparse(image);
        ASSERT_EQ(sparse.Pieces().size(), 1);
        // Equal cache keys mean that both images share the same data, so nothing was copied.
        EXPECT_EQ(sparse.Pieces().first().image.cacheKey(), image.cacheKey());
        EXPECT_EQ(sparse.Whole().cacheKey(), image.cacheKey());
    }
    EXPECT_FALSE(SparseImage(opaque).HasAlphaChannel());

    const SparseImage empty(Blank({800, 600}));
    // An image with nothing to show has no pieces but keeps its size, unlike a null one.
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(empty.Pieces().isEmpty());
    EXPECT_EQ(empty.Whole(), Blank({800, 600}));
    EXPECT_TRUE(SparseImage(QImage()).IsNull());
}

TEST(SparseImage, CopiesShareOneSplitUntilTheLastGoes)
{
    QImage image = Blank({600, 600});
    image.setPixelColor(10, 10, Qt::red);
    const SparseImage first(image);
    EXPECT_TRUE(first.IsDetached());
    {
        const SparseImage copy = first;
        EXPECT_FALSE(first.IsDetached());
        EXPECT_EQ(copy.CacheKey(), first.CacheKey());
    }
    EXPECT_TRUE(first.IsDetached());
    // The key belongs to the split, not to the picture: splitting the same image again gives
    // another.
    EXPECT_NE(SparseImage(image).CacheKey(), first.CacheKey());
}

} // namespace
} // namespace Quillby
