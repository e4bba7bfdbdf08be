/*
 * Checks that a cached raster survives until a sweep and that the sweep spares one still held. The
 * art is a single 40 by 40 piece from a temporary SVG, rasterised at two scales.
 */
#include "engine/animation/SkeletonArt.h"
#include "engine/assets/Resources.h"
#include "support/Driver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Quillby {
namespace {

TEST(SkeletonArt, ASweepDropsTheRastersThatNoFigureShows)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("block.svg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40">)"
               R"(<g id="body" data-pivot="20 20"><rect x="5" y="5" width="30" height="30" fill="#c33"/></g></svg>)");
    file.close();
    const auto art = SkeletonArt::Load(QUrl::fromLocalFile(file.fileName()), {});
    ASSERT_EQ(art->pieces.size(), 1U);

    // Keeps the bare key and lets the image go, while the raster below stays held. QImage copies
    // that share their pixels share the key, so a new key means a new drawing.
    const qint64 dropped = art->Rasterise(0, 1).image.cacheKey();
    const SkeletonArt::Raster shown = art->Rasterise(0, 2);
    EXPECT_EQ(art->Rasterise(0, 1).image.cacheKey(), dropped) << "kept until a sweep";

    Resources::UnloadUnusedAssets();
    Driver::Step();
    EXPECT_NE(art->Rasterise(0, 1).image.cacheKey(), dropped);
    EXPECT_EQ(art->Rasterise(0, 2).image.cacheKey(), shown.image.cacheKey());
}

} // namespace
} // namespace Quillby
