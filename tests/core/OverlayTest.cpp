/*
 * Checks what covers the screen while the program waits: loading overlays, an input blocker tied
 * to a task, and the start-up bar. The overlay and blocker tests use one button as a probe, which
 * is reachable only when nothing blocks it. Time is advanced by hand to separate the end of
 * blocking from the end of a fade. After each test the fixture also requires that no problem was
 * logged.
 */
#include "core/loading/InputBlockingTask.h"
#include "core/loading/LoadingManager.h"
#include "core/loading/LoadingView.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/startup/BootstrapController.h"
#include "engine/base/Errors.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

class Overlays : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(log.Problems(), QStringList{}); }

    SceneObject* button = Driver::Load("Button { width: 100; height: 100 }");
    LogRecorder log;
};

TEST_F(Overlays, BlockFromTheFirstRequestUntilTheLastHasEnded)
{
    LoadingManager& overlays = LoadingManager::Instance();
    overlays.Create({});
    EXPECT_FALSE(button->IsReachable());
    overlays.Create("Core/LoadingView");
    overlays.Destroy({});
    Driver::Advance(1);
    EXPECT_FALSE(button->IsReachable());

    // The first touch after the wait counts, while the overlay still fades; a new wait blocks again at once.
    overlays.Destroy({});
    // One Destroy more than there were Create calls. It must not be counted: if the number of
    // waits fell to -1, the next Create would only bring it back to 0 and would not block.
    overlays.Destroy({});
    Driver::Advance(0.1F);
    EXPECT_TRUE(button->IsReachable());
    EXPECT_GT(Driver::Find<LoadingView>()->CanvasGroup()->Alpha(), 0);
    overlays.Create({});
    EXPECT_FALSE(button->IsReachable());
    Driver::Advance(1);
    EXPECT_EQ(Driver::Find<LoadingView>()->CanvasGroup()->Alpha(), 1);

    overlays.Destroy({});
    Driver::Advance(0.6F);
    EXPECT_TRUE(button->IsReachable());
}

TEST_F(Overlays, AGuardShowsProgressAndStopsAskingWhenItGoes)
{
    int asked = 0;
    {
        const auto overlay = OverlayGuard::For("ZEL_Unit_1");
        // Exact halves round to the even number: 0.125 is 12.5 percent and shows 12%, 0.375 is
        // 37.5 percent and shows 38%. The counter lives outside the guard's scope, so it can prove
        // that no third question follows.
        overlay.AssignGetProgress([&] { return ++asked == 1 ? 0.125F : 0.375F; });
        Driver::Step();
        EXPECT_EQ(Driver::VisibleTexts(), QStringList{"12%"});
        Driver::Step();
        EXPECT_EQ(Driver::VisibleTexts(), QStringList{"38%"});
        EXPECT_TRUE(Driver::Find("ZELLoadingView"));
        Driver::Screenshot("loading");
    }
    Driver::Advance(1);
    EXPECT_EQ(asked, 2);
}

TEST_F(Overlays, ABlockerIsLoweredWhenItsTaskFails)
{
    const TaskSource<bool> request;
    const Task<bool> blocked = InputBlockingCentralTask::Run(request.GetTask());
    EXPECT_FALSE(button->IsReachable());
    Driver::Screenshot("blocker");
    request.SetException(std::make_exception_ptr(Exception("broken")));
    EXPECT_THROW(Driver::Await(blocked), Exception);
    Driver::Advance(0.6F);
    EXPECT_TRUE(button->IsReachable());
}

TEST_F(Overlays, TheStartUpBarStaysFullOnceCompletedAndThenLeaves)
{
    LocalisationDefines::Initialise();
    // A QPointer becomes null when its object is destroyed, which lets the last check see that the
    // bar removed itself.
    const QPointer bar = SceneObjectExtensions::CreateChild<BootstrapController>(nullptr);
    bar->SetProgress(0.35F);
    Driver::Advance(0.6F);
    EXPECT_TRUE(Driver::FindText("35%"));
    Driver::Screenshot("start-up");

    bar->CompleteProgress();
    // Progress reported after completion must be ignored, or the bar would drop back from 100%.
    bar->SetProgress(0.5F);
    Driver::Advance(0.2F);
    EXPECT_TRUE(Driver::FindText("100%"));
    Driver::Advance(1.2F);
    EXPECT_FALSE(bar);
}

} // namespace
} // namespace Quillby
