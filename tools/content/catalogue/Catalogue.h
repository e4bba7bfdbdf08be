#pragma once

#include "catalogue/Bindery.h"
#include "content/model/catalogue/ConfigurableContentDatabase.h"
#include "games/GameRules.h"
#include "scenes/Storyboards.h"

namespace Quillby {

/// All four courses, read and checked, with their media planned but not yet made.
class Catalogue {
public:
    /// Writes an item's payload. It may read the media, so call it only once they have been made.
    using PayloadWriter = std::function<QByteArray()>;

    /// Adds what is wrong to the studio's problems.
    explicit Catalogue(Studio& studio);

    /// The catalogue and its lists, the review's resources and the built-in videos.
    FileTree BuiltInFiles() const;
    /// The files of each item's bundle, by its identifier. Call it only once the media have been made.
    QMap<QString, FileTree> ItemBundles() const;
    /// The game templates that the items need, each with a place that asks for it.
    const QMap<QString, Place>& TemplatesUsed() const { return templatesUsed; }

private:
    friend class CourseReader;

    Studio& studio;
    MediaShelf shelf;
    Language language;
    Stage stage;
    Storyboards storyboards;
    Bindery bindery;
    QMap<QString, GameRules> games;

    ConfigurableContentDatabase database;
    QMap<QString, PayloadWriter> payloads;
    QMap<QString, Place> templatesUsed;
    QMap<QString, Artifact> builtInFilms;
};

} // namespace Quillby
