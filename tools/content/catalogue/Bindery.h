#pragma once

#include "content/model/media/BookConfig.h"
#include "media/MediaShelf.h"
#include "scenes/Stage.h"
#include "words/Language.h"
#include "words/Lesson.h"

namespace Quillby {

/// Makes books from the files in courses/books.
class Bindery {
public:
    struct Book {
        /// Its word timings are filled in by AddTimings, once the clips have been made.
        BookConfig config;
        Artifact thumbnail;
    };

    Bindery(Studio& studio, MediaShelf& shelf, const Stage& stage, const Language& language);

    /// The item names the book's file. Throws a Problem for a word that the lesson's child cannot read.
    Book Plan(const YamlNode& item, const Lesson& lesson) const;
    static void AddTimings(BookConfig& config, const MediaShelf& shelf);
    /// When each word lights up, from when the voice starts it: a short word such as "a" stays lit long enough to
    /// be seen, and the word after it lights up a little late.
    static std::vector<float> Highlights(std::vector<float> wordStarts);

private:
    PageConfig PlanPage(const QString& name, const YamlNode& text, const Scene& scene, const Lesson& lesson) const;

    Studio& studio;
    MediaShelf& shelf;
    const Stage& stage;
    const Language& language;
};

} // namespace Quillby
