/*
 * Tests the paging of a carousel: the page chosen for a release, settling after real drags, and
 * clamping. Build sets the window size that PITCH relies on, so it has to run before Offset is
 * compared with it.
 */
#include "screens/world/scroller/WorldScrollBehaviour.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace Quillby {

namespace {

using namespace Driver;

class Scroller : public testing::Test {
protected:
    // The distance between neighbouring pages: a page as wide as the window, 1024, and a gap of
    // 400.
    static constexpr float PITCH = 1024 + 400;

    void Build(int pages)
    {
        Resize({1024, 768});
        scroller = Load(QString(R"(import Quillby.Kit
            Carousel {
                id: carousel; anchors.fill: parent
                %1
            })")
                            .arg(QString("SceneObject { width: carousel.width; height: 768 } ").repeated(pages)))
                       ->GetComponent<WorldScrollBehaviour>();
        scroller->Initialize();
    }

    float Offset() const { return scroller->ContentsContainer()->AnchoredPosition().x(); }

    WorldScrollBehaviour* scroller = nullptr;
};

TEST_F(Scroller, AReleaseGoesToTheNearestPageShiftedByTheFling)
{
    // The rows fit a shift of one page for each 2500 of velocity, with halves rounded to even:
    // 1250 moves none, 1251 one and 3750 two. The result is kept within the pages, and a start
    // midway, -150, goes to the later one.
    const struct {
        double start, velocity;
        int page;
    } cases[] = {
        {-140, 0, 1},    {-150, 0, 2},     {-300, 1250, 3}, {-300, 1251, 2},
        {-300, 3750, 1}, {-100, -2500, 2}, {50, 9000, 0},   {-390, -9000, 4},
    };
    for (const auto& [start, velocity, page] : cases) {
        EXPECT_EQ(WorldScrollBehaviour::FindClosestInDirection(start, velocity, {0, -100, -200, -300, -400}), page)
            << start << " at " << velocity;
    }
}

TEST_F(Scroller, SettlesAfterADragInAnyDirection)
{
    Build(4);
    // The drags share one scroller, so each starts from the page that the last one reached. The
    // third covers the same distance as the first but in 9 frames, so it turns the page.
    const struct {
        Vector2 from, to;
        int frames, page;
    } drags[] = {
        {{200, 0}, {-200, 0}, 60, 0}, // Slow and short: it glides back.
        {{450, 0}, {-450, 0}, 90, 1},
        {{200, 0}, {-200, 0}, 9, 2},
        {{0, 200}, {0, -200}, 9, 1}, // Down counts as right.
    };
    for (const auto& [from, to, frames, page] : drags) {
        Drag(from, to, frames);
        Advance(4);
        EXPECT_EQ(scroller->CurrentPage(), page);
        EXPECT_EQ(Offset(), -PITCH * static_cast<float>(page));
    }
}

TEST_F(Scroller, ClampsThePageAndKeepsItThroughAResize)
{
    Build(3);
    scroller->GoToPage(7, true);
    EXPECT_EQ(Offset(), -2 * PITCH);

    Resize({1707, 768});
    Step(2);
    // PITCH no longer holds at this width, so the last page itself is checked to be in the middle.
    EXPECT_NEAR(scroller->ContentsContainer()->Children().last()->Position().x(), 0, 1);
}

TEST_F(Scroller, ASinglePageDoesNotMove)
{
    Build(1);
    Press({300, 0});
    Move({-300, 0});
    EXPECT_EQ(Offset(), 0);
}

} // namespace

} // namespace Quillby
