#pragma once

#include "engine/async/Task.h"

#include <QString>

namespace Quillby::AssetStoreInitializer {

/// Reads the build manifest, when the build has one, and opens the bundle store.
Task<> InitializeAsync();

/// The commit that the app was built from; "NOT_SET" without a build manifest.
QString CommitId();

} // namespace Quillby::AssetStoreInitializer
