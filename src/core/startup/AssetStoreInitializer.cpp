/*
 * Records which commit the app was built from and then opens the bundle store under the web
 * domain. The manifest is read during the call itself, so CommitId is up to date before the
 * returned task is awaited, and that task covers the bundle store alone.
 */
#include "core/startup/AssetStoreInitializer.h"

#include "core/web/WebDefines.h"
#include "engine/assets/BundleStore.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Quillby::AssetStoreInitializer {
namespace {

QString commitId = "NOT_SET";

} // namespace

Task<> InitializeAsync()
{
    Log::Info("AssetStoreInitializer - Loading the build manifest");
    if (const QJsonDocument manifest = Resources::LoadJson("KelvoCloudBuildManifest"); manifest.isObject()) {
        Log::Info("AssetStoreInitializer - Acquiring the commit id");
        // A manifest without this key, or with a value that is no string, replaces "NOT_SET" with
        // an empty id.
        commitId = manifest["scmCommitId"].toString();
        Log::Info("AssetStoreInitializer - Commit id set to " + commitId);
    }
    Log::Info("AssetStoreInitializer - Initialising the bundle store");
    return BundleStore::Instance().InitializeAsync(WebDefines::Domain() + "/bundles/");
}

QString CommitId()
{
    return commitId;
}

} // namespace Quillby::AssetStoreInitializer
