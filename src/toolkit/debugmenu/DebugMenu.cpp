/*
 * Shows and hides the menu's root object and switches between its pages. Awake has to run first:
 * it registers the single instance, hides the menu and connects the actions page and the close
 * button to Hide. Start then gives each page with a button text a tab, and both that tab and the
 * page's back button lead to OpenPage.
 */
#include "toolkit/debugmenu/DebugMenu.h"

#include "engine/base/Errors.h"

namespace Quillby {

DebugMenu& DebugMenu::Instance()
{
    if (!instance)
        throw InvalidOperationException("Instance is null (it must be initialized first)");
    return *instance;
}

void DebugMenu::Show()
{
    rootObject->SetActive(true);
    OnShow.Raise();
}

void DebugMenu::Hide()
{
    rootObject->SetActive(false);
    OnHide.Raise();
}

void DebugMenu::AddSummoner(IDebugMenuSummoner* summoner)
{
    if (!summoner)
        throw ArgumentNullException("summoner");
    summoner->OnSummonRequested.Subscribe(this, &DebugMenu::Show);
}

void DebugMenu::RemoveSummoner(IDebugMenuSummoner* summoner)
{
    if (!summoner)
        throw ArgumentNullException("summoner");
    summoner->OnSummonRequested.Unsubscribe(this);
}

void DebugMenu::AddButton(const QString& path, const Action& action, bool hideDebugMenuOnClick)
{
    actionsPage->AddButton(path, action, hideDebugMenuOnClick);
}

void DebugMenu::RemoveButton(const QString& path)
{
    actionsPage->RemoveButton(path);
}

void DebugMenu::Awake()
{
    // A second menu disables itself and throws before it touches the instance or its own parts.
    if (instance) {
        SetEnabled(false);
        throw InvalidOperationException("Cannot have more than one Instance of DebugMenu active");
    }
    instance = this;
    rootObject->SetActive(false);
    actionsPage->Init({this, [this] { Hide(); }});
    closeButton->OnClick.Subscribe(this, &DebugMenu::Hide);
}

void DebugMenu::Start()
{
    for (IDebugMenuSummoner* summoner : Object()->GetComponents<IDebugMenuSummoner>())
        AddSummoner(summoner);
    for (AbstractDebugMenuTabPage* page : std::as_const(pages)) {
        if (!page->HasButton())
            continue;
        page->SetTabButton(tabList->AddButton(page->ButtonText(), {this, [this, page] { OpenPage(page); }}));
        // Each new tab goes to the front, so pages A, B and C end up as C, B, A.
        page->TabButton()->SetSiblingIndex(0);
        page->BackButton()->OnClick.Subscribe(this, [this] { OpenPage(nullptr); });
    }
}

// Null matches no page, so all are hidden and every tab can be pressed again.
void DebugMenu::OpenPage(const AbstractDebugMenuTabPage* opened)
{
    for (const AbstractDebugMenuTabPage* page : std::as_const(pages)) {
        page->Object()->SetActive(page == opened);
        if (page->TabButton())
            page->TabButton()->SetInteractable(page != opened);
    }
}

} // namespace Quillby
