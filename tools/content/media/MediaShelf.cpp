/*
 * Files finished media under relative names and finds them again by those names in a record. Say
 * and Picture go through Add, which enters the artifact; Pack stores a record's JSON and walks it
 * for names, so media must be added before the record is packed.
 */
#include "media/MediaShelf.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Quillby {

QUrl MediaShelf::Add(const QString& path, const Artifact& artifact)
{
    // Adding the same artifact again under one name is allowed.
    if (const Artifact earlier = files.value(path + '.' + artifact.Suffix()); earlier && earlier.path != artifact.path)
        Fail("two different files are named " + path);
    return {Put(files, path, artifact)};
}

QUrl MediaShelf::Say(const QString& name, const Script& script, Narrator::Manner manner)
{
    return Add("audio/" + name, studio.narrator.Say(name, script, manner));
}

QUrl MediaShelf::Picture(const QString& name, const QString& picture, const Place& place)
{
    return Add("pictures/" + name, studio.gallery.Picture(picture, place));
}

FileTree MediaShelf::Pack(const QString& fileName, const QByteArray& json) const
{
    FileTree tree{{fileName, studio.workshop.Store(json, "json")}};
    Gather(QJsonDocument::fromJson(json).object(), tree);
    return tree;
}

// A string counts when it is a file's whole name, not when the name stands within a longer text.
// The conversions give something empty for a value of another type, so plain values end the
// recursion.
void MediaShelf::Gather(const QJsonValue& value, FileTree& tree) const
{
    if (const auto file = files.find(value.toString()); file != files.end())
        tree.insert(file.key(), *file);
    for (const QJsonValue member : value.toObject())
        Gather(member, tree);
    for (const QJsonValue element : value.toArray())
        Gather(element, tree);
}

} // namespace Quillby
