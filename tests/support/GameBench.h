#pragma once

#include "activities/framework/AbstractActivity.h"

namespace Quillby {

/// Words from their spellings, "cat dog", with clips that are only names. With a schema, "c|at" gives a word's parts.
WordList SketchWords(const QString& spellings, std::optional<SchemaType> schema = {});

/// A game component between two machines that have variables but no graph, for tests of how it deals.
class GameBench {
public:
    /// The names are separated by spaces. The variables that every game and loop has need not be listed.
    GameBench(const QString& gameClass, std::shared_ptr<ActivityConfig> config, const QString& loopVariables,
              const QString& gameVariables = {});

    AbstractActivity* operator->() const { return activity; }
    /// Sets "currentWordIndex" and calls LoopStart, as a graph does.
    void Round(int index) const;

    /// A variable of the loop machine, or "game.name".
    QVariant Value(const QString& name) const;
    QString Text(const QString& name) const { return Value(name).toString(); }
    QStringList Texts(const QString& name) const { return Value(name).toStringList(); }
    /// The names of the clips in an array variable, or of the one in an object variable.
    QStringList ClipNames(const QString& name) const;

    AbstractActivity* activity = nullptr;
};

} // namespace Quillby
