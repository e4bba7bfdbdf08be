/*
 * Fetches content items one after another, each followed by its game template, while an overlay
 * shows the combined progress. The download of everything flattens both main courses into one list
 * and hands it to the same routine, which also raises the error dialog. The dialog's text, link
 * and action depend on whether a school user is logged in.
 */
#include "content/downloads/DownloadTasks.h"

#include "content/ContentManager.h"
#include "content/downloads/DownloadContent.h"
#include "core/CoreDefines.h"
#include "core/connectivity/NetworkManager.h"
#include "core/loading/OverlayGuard.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalArgs.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tools/FloatExtensions.h"
#include "core/web/WebDefines.h"
#include "engine/assets/BundleStore.h"
#include "engine/base/Errors.h"
#include "learners/account/AccountManager.h"

namespace Quillby {

namespace {

/// Above the loading overlay, which is still up when the dialog opens.
constexpr int ERROR_SORTING_ORDER = 30002;

Task<bool> DownloadTemplate(QString address)
{
    // No address means that no template is needed, which counts as success.
    if (address.isEmpty())
        co_return true;
    const BundleHandle gameTemplate = BundleStore::Instance().Load(address);
    co_return co_await gameTemplate.WhenDone();
}

} // namespace

Task<bool> DownloadOperationProvidersTask::Execute(ContentList definitions, Callback<> onFail)
{
    // The progress callback reads `download` and `index` by reference. Both are declared before
    // the overlay, so they outlive it when the locals are destroyed in reverse order.
    BundleHandle download;
    size_t index = 0;
    // An empty list has no front item to name; the loop is then skipped and the result is true.
    const auto overlay = OverlayGuard::For(definitions.empty() ? QString() : definitions.front()->identifier);

    for (; index < definitions.size(); ++index) {
        download = definitions[index]->GetDownloadOperation();
        overlay.AssignGetProgress([&] {
            // Each item owns an equal slice of the bar. With four items, the third (index 2)
            // covers 0.5 to 0.75, so half of its download shows as 0.625. The template's own
            // progress is not counted.
            const float share = 1 / static_cast<float>(definitions.size());
            const float start = share * static_cast<float>(index);
            return FloatExtensions::Remap(download.PercentComplete(), 0, 1, start, start + share);
        });
        // The template is requested only once the item itself has arrived; if the item fails, the
        // second half is not evaluated.
        if (!co_await download.WhenDone() || !co_await DownloadTemplate(GameTemplateOf(*definitions[index]))) {
            onFail();
            ShowLoadingErrorModal();
            co_return false;
        }
    }
    co_return true;
}

void DownloadOperationProvidersTask::ShowLoadingErrorModal()
{
    using LocalisationDefines::Get;
    using namespace WebDefines::TextLinkIDs;

    Singleton& services = Singleton::Get();
    NetworkManager& network = services.Network();
    const bool isSchool = network.isLoggedIn && services.Account().IsSchoolUser();
    services.Router().OpenModalUnderRoot({
        .title = isSchool ? Get(Keys::SchoolLoadingErrorModal::Title) : Get(Keys::LoadingErrorModal::Title),
        .body = isSchool ? Get(Keys::SchoolLoadingErrorModal::Body) : Get(Keys::LoadingErrorModal::Body),
        .bodyLink = isSchool ? SCHOOL_CONTACT_US_ID : SUPPORT_REQUEST_ID,
        .bodyAction =
            [&network, isSchool] {
                // `isSchool` was copied when the dialog opened, so the action matches the text
                // shown even if the login changes since. `network` is a reference and must outlive
                // the dialog.
                if (isSchool)
                    network.HandleContactUsParentGate();
                else
                    network.HandleSupportRequestParentGate();
            },
        .buttons = {{.text = Get(Keys::LoadingErrorModal::Confirm),
                     .color = CoreDefines::Colors::Purple,
                     .action = [] {},
                     .dismisses = true}},
        .hasBodyLink = true,
        .sortingOrder = ERROR_SORTING_ORDER,
    });
}

Task<> DownloadAllContentTask::Execute()
{
    const ContentManager& content = Singleton::Get().Content();
    const ContentManager::CourseList courses{content.GetDefinitionByType<MoonbeamDefinition>(),
                                             content.GetDefinitionByType<AbcDefinition>()};
    ContentList items;
    for (const auto& course : courses) {
        // Both courses are checked before the download below starts, so a missing one fails
        // without fetching anything.
        if (!course)
            throw InvalidOperationException("The catalogue lacks one of the two main courses.");
        for (const auto& unit : course->units)
            items = JoinContent(items, DownloadUnitContent::GetUnitDefinitions(*unit));
    }
    co_await DownloadOperationProvidersTask::Execute(std::move(items));
}

} // namespace Quillby
