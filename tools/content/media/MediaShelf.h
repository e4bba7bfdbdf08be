#pragma once

#include "base/FileTree.h"
#include "media/Studio.h"

#include <QUrl>

class QJsonValue;

namespace Quillby {

/// Gives media the relative names by which records refer to them. A written record then takes along exactly the files
/// that it mentions.
class MediaShelf {
public:
    explicit MediaShelf(Studio& studio) : studio(studio) {}

    QUrl Add(const QString& path, const Artifact& artifact);
    /// The last part of the name is the clip's name in the app.
    QUrl Say(const QString& name, const Script& script, Narrator::Manner manner = {});
    QUrl Picture(const QString& name, const QString& picture, const Place& place);

    Artifact At(const QUrl& url) const { return files.value(url.toString()); }
    /// The JSON of a record under the given file name, and the files it mentions.
    FileTree Pack(const QString& fileName, const QByteArray& json) const;

private:
    void Gather(const QJsonValue& value, FileTree& tree) const;

    Studio& studio;
    FileTree files;
};

} // namespace Quillby
