/*
 * Builds the Content tab, with a page for each course and a row for each unit, and carries out the
 * downloads and deletions that the rows ask for. Work that waits for the network, the cache or a
 * dialog holds rows and the tab through QPointer, because either may be destroyed meanwhile. When
 * such work ends, the surviving rows read their state from the cache again.
 */
#include "parents/content/ParentsDashboardContentController.h"

#include "content/ContentDefines.h"
#include "content/ContentManager.h"
#include "content/downloads/DownloadContent.h"
#include "content/downloads/DownloadTasks.h"
#include "core/CoreDefines.h"
#include "core/SortingOrders.h"
#include "core/connectivity/NetworkManager.h"
#include "core/loading/OverlayGuard.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "parents/ParentsDefines.h"
#include "parents/content/ParentsDashboardContentView.h"

namespace Quillby {

using LocalisationDefines::Get;

namespace {

Task<> DeleteAllContent(QPointer<ParentsDashboardContentController> tab)
{
    // Lives until the coroutine ends, so it spans the wait and the deletion of the reviews.
    const OverlayGuard overlay;
    const ContentManager& content = Singleton::Get().Content();
    co_await content.ClearAllContent();
    // That spares the reviews, whose lessons would keep their ticks.
    for (const auto& course : content.CourseDefinitions()) {
        for (const auto& review : course->GetReviewDefinitions())
            review->DeleteCachedData();
    }
    // The tab may have gone during the wait. Then only the refresh is skipped; the content is
    // deleted all the same.
    if (tab)
        tab->UpdateAllDownloadedIcons();
}

} // namespace

void ParentsDashboardContentController::Initialize()
{
    const auto* view =
        CreateChild<ParentsDashboardContentView>(ParentsDefines::Resources::PARENTS_DASHBOARD_CONTENT_VIEW);
    view->DeleteButton()->OnClick.Subscribe(this, &ParentsDashboardContentController::HandleDeleteAllContentModal);

    for (const auto& course : Singleton::Get().Content().CourseDefinitions()) {
        const ContentPageElement* page = view->CreateContentPage();
        page->PageTitle()->SetText(Get(ContentDefines::CourseIdentifierToLocalisation(course->Identifier())));
        // The cast gives null for any other type of course, so the background depends on the
        // course's class.
        const Sprite background = view->BackgroundIcon(dynamic_cast<const ZELDefinition*>(course.get()) != nullptr);
        for (const Unit& unit : course->units) {
            ContentUnitElement* row = page->CreateUnitElement();
            row->Init(unit, background);
            // A plain pointer will do here, since the event belongs to the row itself.
            row->OnUnitDownload.Subscribe(this, [this, row](const Unit& chosen) { HandleDownloadUnit(chosen, row); });
            row->OnUnitDelete.Subscribe(this, [row](const Unit& chosen) { HandleDeleteUnitModal(chosen, row); });
            unitElements << row;
        }
    }
}

void ParentsDashboardContentController::UpdateAllDownloadedIcons()
{
    // The checks are started without being awaited, so this can return before the ticks are right.
    for (ContentUnitElement* row : std::as_const(unitElements))
        row->SetDownloaded();
}

Task<> ParentsDashboardContentController::HandleDownloadUnit(Unit unit, ContentUnitElement* row)
{
    NetworkManager& network = Singleton::Get().Network();
    // Online, the download starts at once. Otherwise the lost-connection dialog is handed the same
    // download as an action, with the row in a QPointer.
    if (co_await network.IsOnlineNow())
        DownloadUnit(unit, row);
    else
        network.DisplayLostConnectionModal({}, {},
                                           {this, [this, unit, row = QPointer(row)] { DownloadUnit(unit, row); }});
}

// The unit is taken by value so that the coroutine shares its ownership across the wait; a
// reference could dangle.
Task<> ParentsDashboardContentController::DownloadUnit(Unit unit, QPointer<ContentUnitElement> row)
{
    co_await DownloadOperationProvidersTask::Execute(DownloadUnitContent::GetUnitDefinitions(*unit));
    if (row)
        row->SetDownloaded();
}

void ParentsDashboardContentController::HandleDeleteUnitModal(const Unit& unit, ContentUnitElement* row)
{
    HandleModal(Get(Keys::DeleteContentModal::UnitBody), [unit, row = QPointer(row)] {
        // Runs only on confirmation. The captured shared pointer keeps the unit alive until then,
        // even without its row.
        for (const auto& item : DownloadUnitContent::GetUnitDefinitions(*unit))
            item->DeleteCachedData();
        if (row)
            row->SetDownloaded();
    });
}

void ParentsDashboardContentController::HandleDeleteAllContentModal()
{
    HandleModal(Get(Keys::DeleteContentModal::AllBody), [tab = QPointer(this)] { DeleteAllContent(tab); });
}

void ParentsDashboardContentController::HandleModal(const QString& body, Action onConfirm)
{
    // Cancel has an empty action, so declining changes nothing. The order of one above `Dialog`
    // puts this over ordinary dialogs.
    Singleton::Get().Router().OpenModalUnderRoot({
        .title = Get(Keys::DeleteContentModal::Title),
        .body = body,
        // In the order of the other dialogs that delete: the way out first, the deed last.
        .buttons = {{Get(Keys::DeleteContentModal::Cancel), CoreDefines::Colors::Purple, [] {}, true},
                    {Get(Keys::DeleteContentModal::Delete), CoreDefines::Colors::Red, std::move(onConfirm)}},
        .sortingOrder = SortingOrders::Dialog + 1,
    });
}

} // namespace Quillby
