#pragma once

#include "base/FileTree.h"
#include "engine/assets/BundleManifest.h"

namespace Quillby {

/// Plans the downloadable bundles and the manifest that vouches for them.
class Bundles {
public:
    static constexpr auto PAYLOAD_ENTRY = "payload.json";
    static constexpr auto TEMPLATE_ENTRY = "Game.qml";

    explicit Bundles(Workshop& workshop) : workshop(workshop) {}

    void AddItem(const QString& identifier, const FileTree& files);
    /// One bundle for each folder in `games`. It depends on the sibling folders that its QML mentions.
    void AddTemplates(const QString& games);

    const FileTree& Files() const { return archives; }
    Artifact Manifest() const;

private:
    void Add(BundleInfo info, const FileTree& files);

    Workshop& workshop;
    BundleManifest manifest;
    FileTree archives;
};

} // namespace Quillby
