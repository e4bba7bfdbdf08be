/*
 * Shares one overlay per view path among all who ask for it. Create and Destroy count requests up
 * and down, and the controller is told only when the count leaves or reaches zero. Controllers
 * stay in the map afterwards and are used again. Update feeds the progress functions to their
 * bars.
 */
#include "core/loading/LoadingManager.h"

#include "core/CoreDefines.h"
#include "core/loading/LoadingController.h"
#include "core/startup/AlreadyInitializedException.h"
#include "engine/base/Log.h"

namespace Quillby {
namespace {

const QString& OrDefault(const QString& path)
{
    return path.isEmpty() ? CoreDefines::Resources::LOADING_VIEW : path;
}

} // namespace

LoadingManager& LoadingManager::Instance()
{
    // Creating the object runs Awake, which sets the instance that later calls return.
    return instance ? *instance : *SceneObjectExtensions::CreateChild<LoadingManager>(nullptr);
}

QString LoadingManager::ConvertIdentifierToResourcePath(const QString& identifier)
{
    return identifier.contains("ZEL") ? CoreDefines::Resources::ZEL_LOADING_VIEW : CoreDefines::Resources::LOADING_VIEW;
}

void LoadingManager::Awake()
{
    if (instance)
        throw AlreadyInitializedException("LoadingManager");
    instance = this;
}

void LoadingManager::Create(const QString& viewResourcePath)
{
    const QString& path = OrDefault(viewResourcePath);
    if (!loadingActions.contains(path))
        loadingActions.emplace(path, LoadingAction{.controller = CreateChild<LoadingController>(path)});

    LoadingAction& action = loadingActions.at(path);
    action.controller->ShowProgressBar(false);
    // Two calls of Create and one of Destroy take the count through 1, 2 and 1, and the overlay
    // stays; a second Destroy brings it to 0 and hides it.
    if (++action.count == 1)
        action.controller->SetActive(true);
}

void LoadingManager::Destroy(const QString& viewResourcePath)
{
    const QString& path = OrDefault(viewResourcePath);
    const auto found = loadingActions.find(path);
    if (found == loadingActions.end()) {
        Log::Warning("The LoadingManager does not contain a controller with the view \"" + path + '"');
        return;
    }
    // A surplus release stops at zero. Below zero, the next Create would not reach 1 and the
    // overlay would stay hidden.
    if (LoadingAction& action = found->second; action.count > 0 && --action.count == 0)
        action.controller->SetActive(false);
}

void LoadingManager::AssignGetProgress(const QString& viewResourcePath, std::function<float()> progress)
{
    if (const auto found = loadingActions.find(OrDefault(viewResourcePath)); found != loadingActions.end()) {
        // The test must come before the move, which leaves `progress` unspecified.
        found->second.controller->ShowProgressBar(progress != nullptr);
        found->second.updateProgress = std::move(progress);
    }
}

void LoadingManager::Update()
{
    for (const auto& [path, action] : loadingActions) {
        if (action.updateProgress)
            action.controller->SetFillAmount(action.updateProgress());
    }
}

} // namespace Quillby
