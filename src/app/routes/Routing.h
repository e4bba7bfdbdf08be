#pragma once

// What the files of this folder share. Each defines the Router's operations that name one feature's screens.

#include "core/router/Router.h"
#include "engine/base/Log.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"

namespace Quillby {

template <class ScreenState, class... Args>
void Router::GoToState(Args&&... args)
{
    Show<ScreenState>(false, std::forward<Args>(args)...);
}

template <class ScreenState, class... Args>
void Router::GoToAccountState(Args&&... args)
{
    if (HoldsAccount()) {
        Show<ScreenState>(true, std::forward<Args>(args)...);
        return;
    }
    Log::Warning("A screen of the account was asked for while none is stored.");
    GoToEnvironmentSelect();
}

template <class ScreenState, class... Args>
void Router::Show(bool showsAccount, Args&&... args)
{
    CloseVideo();
    // Before the screen is made, which may go on to another at once.
    isAccountShown = showsAccount;
    SceneObjectExtensions::OverwriteChild<ScreenState>(root, state, std::forward<Args>(args)...);
}

} // namespace Quillby
