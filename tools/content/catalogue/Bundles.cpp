/*
 * Packs sets of files into binary Qt resource bundles and lists them in a JSON manifest with their
 * sizes and hashes. AddItem and AddTemplates both go through Add, which plans the archive and
 * records it in the manifest and in the tree of archives; the file name in the record ties the two
 * together. Manifest() copies both as they stand, so it has to come after the last bundle is
 * added. Sizes and hashes are worked out when its recipe runs, since the archives do not exist
 * before.
 */
#include "catalogue/Bundles.h"

#include "base/Files.h"
#include "base/Packages.h"
#include "base/Tool.h"
#include "engine/assets/AssetJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <cstdio>

namespace Quillby {

namespace {

void Compile(const FileTree& files, const QString& path)
{
    QString list = "<RCC><qresource prefix=\"/\">\n";
    // The alias is the name inside the bundle; the cache path merely tells the compiler where to
    // read. Both are escaped because an "&" or "<" in a name would break the XML.
    for (const auto& [name, artifact] : files.asKeyValueRange())
        list += QString("<file alias=\"%1\">%2</file>\n").arg(name.toHtmlEscaped(), artifact.path.toHtmlEscaped());
    Files::Write(path + ".qrc", (list + "</qresource></RCC>\n").toUtf8());
    // Format 1 has no time stamps. Without compression, the app can map sound and video instead of inflating them.
    Tool::Run(Packages::ResourceCompiler(),
              {"--binary", "--no-compress", "--format-version", "1", "-o", path, path + ".qrc"});
}

/// The folders beside the bundle's own that a QML file of it reaches with "../".
QStringList SiblingsMentioned(const QString& games, const QString& qmlFile)
{
    static const QRegularExpression RELATIVE_PATH(R"re("(\.\./[^"]*)")re");
    const QString text = QString::fromUtf8(Files::Read(games + '/' + qmlFile));
    QStringList siblings;
    // Resolved against the QML file's own folder: "../../shared/Button.qml" in
    // "maze/parts/Wall.qml" gives "shared". A path that stays inside the bundle gives the bundle's
    // own folder, which AddTemplates filters out.
    for (const QRegularExpressionMatch& match : RELATIVE_PATH.globalMatch(text))
        siblings << QDir::cleanPath(QFileInfo(qmlFile).path() + '/' + match.captured(1)).section('/', 0, 0);
    return siblings;
}

/// The size and hash of a bundle. A bundle never changes, so these are kept beside it for the next manifest, which
/// then reads only the bundles that are new.
std::pair<qint64, QString> Fingerprint(const Artifact& bundle)
{
    const QString kept = bundle.path + ".sha256";
    if (QFile::exists(kept)) {
        const QStringList fields = QString::fromUtf8(Files::Read(kept)).split(' ');
        // Anything but a size and a hash is ignored, and both are worked out afresh.
        if (fields.size() == 2)
            return {fields[0].toLongLong(), fields[1]};
    }
    const QByteArray bytes = Files::Read(bundle.path);
    const std::pair<qint64, QString> fingerprint{bytes.size(), Files::Sha256(bytes)};
    // Written whole and then renamed, as another build may be reading it.
    const QString draft = QString("%1.%2").arg(kept).arg(QCoreApplication::applicationPid());
    Files::Write(draft, QString("%1 %2").arg(fingerprint.first).arg(fingerprint.second).toUtf8());
    std::rename(qUtf8Printable(draft), qUtf8Printable(kept));
    return fingerprint;
}

} // namespace

void Bundles::Add(BundleInfo info, const FileTree& files)
{
    // The names go into the settings because the inputs' cache paths do not tell them: renaming a
    // file within the bundle must give a new archive. The recipe holds its own copy of the tree,
    // as it runs after this call has returned.
    const Artifact archive = workshop.Plan({.label = "the bundle " + info.name,
                                            .suffix = "rcc",
                                            .settings = QStringList{"bundle 1"} + files.keys(),
                                            .inputs = {files.begin(), files.end()},
                                            .make = [files](const QString& path) { Compile(files, path); }});
    info.file = Put(archives, info.name, archive);
    manifest.bundles.push_back(std::move(info));
}

void Bundles::AddItem(const QString& identifier, const FileTree& files)
{
    Add({.name = identifier, .entry = PAYLOAD_ENTRY}, files);
}

void Bundles::AddTemplates(const QString& games)
{
    const QStringList folders = QDir(games).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        FileTree files;
        QStringList mentioned;
        for (const QString& name : Files::Under(games + '/' + folder)) {
            files[name] = workshop.Import(games + '/' + folder + '/' + name);
            if (name.endsWith(".qml"))
                mentioned += SiblingsMentioned(games, folder + '/' + name);
        }
        // A folder without a Game.qml still gets a bundle, with an empty entry, so that other
        // templates can depend on it.
        BundleInfo info{.name = folder, .entry = files.contains(TEMPLATE_ENTRY) ? TEMPLATE_ENTRY : ""};
        // Going through the folders, not the mentions, drops duplicates and names that are no
        // folder here, and gives a steady order.
        std::ranges::copy_if(folders, std::back_inserter(info.dependencies),
                             [&](const QString& other) { return other != folder && mentioned.contains(other); });
        if (!files.isEmpty())
            Add(info, files);
    }
}

Artifact Bundles::Manifest() const
{
    // The sizes and hashes are filled into the recipe's own copy, which is why the lambda is
    // mutable; the member stays without them.
    const auto make = [manifest = manifest, archives = archives](const QString& path) mutable {
        for (BundleInfo& info : manifest.bundles)
            std::tie(info.size, info.sha256) = Fingerprint(archives[info.file]);
        Files::Write(path, AssetJson::Write(manifest));
    };
    // The settings hold the manifest before sizes and hashes are known. A changed bundle still
    // gives a new manifest, because its archive has another name among the inputs.
    return workshop.Plan({.label = "the bundle manifest",
                          .suffix = "json",
                          .settings = {"manifest 1", AssetJson::Write(manifest)},
                          .inputs = {archives.begin(), archives.end()},
                          .make = make});
}

} // namespace Quillby
