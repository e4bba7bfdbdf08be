#include "core/loading/OverlayGuard.h"

#include "core/loading/LoadingManager.h"

namespace Quillby {

OverlayGuard::OverlayGuard(QString viewResourcePath)
    : manager(&LoadingManager::Instance()), path(std::move(viewResourcePath))
{
    manager->Create(path);
}

OverlayGuard::~OverlayGuard()
{
    // When the app quits, the overlays may go before the coroutines that hold them.
    if (!manager || manager->Object()->IsBeingDestroyed())
        return;
    if (hasProgress)
        manager->AssignGetProgress(path, {});
    manager->Destroy(path);
}

void OverlayGuard::AssignGetProgress(std::function<float()> progress) const
{
    hasProgress = progress != nullptr;
    manager->AssignGetProgress(path, std::move(progress));
}

QString OverlayGuard::PathFor(const QString& identifier)
{
    return LoadingManager::ConvertIdentifierToResourcePath(identifier);
}

} // namespace Quillby
