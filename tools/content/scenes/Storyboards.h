#pragma once

#include "scenes/Film.h"
#include "scenes/Stage.h"
#include "words/Language.h"
#include "words/Lesson.h"

namespace Quillby {

/// The storyboards of films.yaml, from which each lesson's videos are made with its own letter and words.
class Storyboards {
public:
    struct Video {
        /// The part of its identifier that tells the app what sort of video it is.
        QString kind;
        QString title;
        Artifact file;
        Artifact thumbnail;
    };

    Storyboards(Studio& studio, const Stage& stage, const Language& language);

    /// The item is a storyboard's name, then any words to use in place of the lesson's.
    Video Plan(const YamlNode& item, const Lesson& lesson) const;
    /// The films that ship inside the app, by name.
    QMap<QString, Artifact> PlanBuiltIn() const;

private:
    Film Shoot(const QString& name, const YamlNode& board, const Variables& variables, const WordRefs& words) const;
    Variables With(Variables variables, const Word& word) const;

    Studio& studio;
    const Stage& stage;
    const Language& language;
    QMap<QString, YamlNode> boards;
};

} // namespace Quillby
