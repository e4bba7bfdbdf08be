#pragma once

#include "content/model/catalogue/ContentDefinition.h"
#include "engine/async/Event.h"
#include "engine/async/Task.h"

namespace Quillby {

namespace DownloadOperationProvidersTask {
/// Brings the items, and the templates of their games, into the cache one at a time behind a progress bar. At the
/// first failure it calls `onFail`, tells the user and stops. Yields whether all arrived.
Task<bool> Execute(ContentList definitions, Callback<> onFail = {});

/// Says that content could not be loaded, with a link to the help that suits the account.
void ShowLoadingErrorModal();
} // namespace DownloadOperationProvidersTask

namespace DownloadAllContentTask {
/// Downloads the reading course, then the alphabet course. Fails when the catalogue lacks either.
Task<> Execute();
} // namespace DownloadAllContentTask

} // namespace Quillby
