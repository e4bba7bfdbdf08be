#pragma once

#include "core/persistence/DateTime.h"
#include "core/persistence/IWebData.h"

#include <QString>

namespace Quillby {

/// A word that a learner got wrong. The end-of-unit review practises these again.
struct IncorrectWord : IWebData {
    static constexpr int ALPHABET_WORLD = 1;
    static constexpr int OTHER_WORLD = 2;

    static const RecordSchema& TypeSchema();
    const RecordSchema& Schema() const override { return TypeSchema(); }

    /// How many words the review's extra game for this one plays; -1 when its table has no row for `count`.
    int GetEvaluatedCount() const;

    QString identifier; ///< The activity configuration in which the word was missed.
    int gameType = 0;   ///< That configuration's ActivityType.
    int unit = 0;
    int world = 0;
    int count = 1;
    QString word;
    DateTime updatedAt;
    DateTime createdAt;
    DateTime loggedAt; ///< The device's time of the miss.
};

} // namespace Quillby
