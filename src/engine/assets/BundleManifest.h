#pragma once

#include <QStringList>

#include <vector>

namespace Quillby {

class AssetFields;

/// One downloadable bundle: a binary resource file.
struct BundleInfo {
    /// Its address in the store, and the folder it is mounted as.
    QString name;
    /// Its file name on the server.
    QString file;
    qint64 size = 0;
    /// Of the whole file, in lower-case hex.
    QString sha256;
    /// The file inside it that the address stands for. Empty in a bundle that only serves others.
    QString entry;
    /// The bundles that must be mounted beside it.
    QStringList dependencies;

    void Describe(AssetFields& fields);
};

/// The list of all bundles. It ships inside the app, and is what makes downloaded code trustworthy.
struct BundleManifest {
    static constexpr auto RESOURCE_PATH = "Bundles/Manifest";

    std::vector<BundleInfo> bundles;

    void Describe(AssetFields& fields);
};

} // namespace Quillby
