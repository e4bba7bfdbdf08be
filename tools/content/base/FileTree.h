#pragma once

#include "base/Workshop.h"

#include <QMap>

namespace Quillby {

/// Artifacts by the relative path, suffix included, that each is to have in a folder or a bundle.
using FileTree = QMap<QString, Artifact>;

/// Adds the artifact at an extension-less path and answers the full path.
QString Put(FileTree& tree, const QString& path, const Artifact& artifact);

/// Makes the folder hold exactly the tree. Files that are already right are left untouched, and the others are
/// replaced whole, so a running app never reads half a file.
void WriteFolder(const QString& folder, const FileTree& tree);

} // namespace Quillby
