#pragma once

// What the files of this folder share. Each defines the Router's operations that name one feature's screens.

#include "core/router/Router.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"

namespace Quillby {

template <class ScreenState, class... Args>
void Router::GoToState(Args&&... args)
{
    CloseVideo();
    SceneObjectExtensions::OverwriteChild<ScreenState>(root, state, std::forward<Args>(args)...);
}

} // namespace Quillby
