/*
 * Supplies the steps that a hosting screen strings together: load the template, put up the bar,
 * connect the game to it, and celebrate. CreateActivityView must precede Connect, which uses the
 * bar. Failures end in Fail, which leaves by the same OnBack event as the back button.
 */
#include "activities/host/ActivityHost.h"

#include "activities/host/ActivityCelebrationController.h"
#include "content/downloads/DownloadTasks.h"
#include "engine/assets/BundleStore.h"
#include "engine/async/Waits.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace Quillby {

Task<std::shared_ptr<Template>> ActivityHost::LoadTemplate(QString key)
{
    engineHandle = BundleStore::Instance().Load(key);
    if (!co_await engineHandle.WhenDone())
        throw Exception("The game template " + key + " could not be loaded.");
    co_return Resources::CompileTemplate(engineHandle.EntryUrl());
}

void ActivityHost::CreateActivityView()
{
    activityView = CreateChild<ActivityView>("Phonics/ActivityView");
    activityView->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    activityView->FadeIn();
}

void ActivityHost::Connect(AbstractActivity& game)
{
    game.OnProgress.Subscribe(activityView.data(), &ActivityView::SetProgressTarget);
    game.OnAbandoned.Subscribe(this, [this] { Fail("The game has nothing to ask."); });
    game.SetHelpButton(activityView->HelpButton());
}

void ActivityHost::Celebrate(const ActivityConfig* config, const Event<>& outcome)
{
    auto* celebration = CreateChild<ActivityCelebrationController>();
    celebration->SetCorrectImage(config);
    // The event is captured by reference, so it has to outlive the celebration, as an event that
    // is a member of the host does.
    celebration->OnContinue.Subscribe(this, [&outcome] { outcome.Raise(); });
}

Task<> ActivityHost::Fail(QString reason)
{
    // Set before the first suspension, so that a second failure during the wait shows no second
    // dialog.
    if (std::exchange(hasFailed, true))
        co_return;
    Log::Error("ActivityState Initialize Exception: {0}", reason);
    // The owner subscribes only once Initialize has returned.
    co_await NextFrame();
    DownloadOperationProvidersTask::ShowLoadingErrorModal();
    // Raised last, because the owner may destroy the host in answer.
    OnBack.Raise();
}

} // namespace Quillby
