/*
 * Lists the reading course's content as buttons captioned with identifier and download size, and
 * offers to delete the cached data of the one clicked. Nothing is deleted before the dialog's
 * delete button is pressed.
 */
#include "screens/prototype/ContentManagementController.h"

#include "content/ContentDefines.h"
#include "content/ContentManager.h"
#include "core/CoreDefines.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/startup/Singleton.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/ui/Label.h"

namespace Quillby {

void ContentManagementController::Initialize()
{
    // Must be set before the listing starts, which adds its buttons to this view.
    contentManagementView = CreateChild<ContentManagementView>(ContentDefines::Resources::CONTENT_MANAGEMENT_VIEW);
    const auto course = Singleton::Get().Content().GetDefinitionByType<MoonbeamDefinition>();
    if (!course)
        throw InvalidOperationException("The catalogue has no reading course");
    DisplayContentDownloadSize(course->GetContentDefinitions());
}

// Takes the list by value, so the coroutine has its own copy while it waits for sizes.
Task<> ContentManagementController::DisplayContentDownloadSize(ContentList definitions)
{
    for (const auto& definition : definitions) {
        // Sizes are awaited one after another, so the buttons keep the catalogue's order and
        // appear one by one.
        const float size = co_await definition->DownloadSize();
        Button* button = contentManagementView->CreateButton();
        button->OnClick.Subscribe(this, [this, definition] { HandleDeleteButtonClicked(definition); });
        button->GetComponentInChildren<Label>()->SetText(Format("{0}: {1}", definition->identifier, size));
    }
}

void ContentManagementController::HandleDeleteButtonClicked(const std::shared_ptr<ContentDefinition>& definition)
{
    using LocalisationDefines::Get;
    using Key = Keys::DeleteContentModal;
    // Cancel has an empty action. The delete action holds its own shared pointer, which keeps the
    // definition alive while the dialog is open.
    ModalController::OpenSelfClosing(Object(), {.title = Get(Key::Title),
                                                .body = Get(Key::UnitBody),
                                                .buttons = {{Get(Key::Cancel), CoreDefines::Colors::Teal, {}, true},
                                                            {Get(Key::Delete), CoreDefines::Colors::Red,
                                                             [definition] { definition->DeleteCachedData(); }}}});
}

} // namespace Quillby
