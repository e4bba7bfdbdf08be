#pragma once

#include "content/model/activities/ActivityConfigData.h"

namespace Quillby {

struct IncorrectWord;
class ReviewConfig;
class UnitDefinition;

/// Chooses the steps of a review. Every word of the unit gets a listening game and a reading game where the review has
/// them, and one more game for each record of its being missed, the longer the more often it was.
class ReviewPlanner {
public:
    using IncorrectWords = std::vector<std::shared_ptr<IncorrectWord>>;

    /// Of the learner's `incorrectWords`, only those of this unit of the alphabet course count.
    ReviewPlanner(const ReviewConfig& config, const UnitDefinition& unit, const IncorrectWords& incorrectWords);

    /// The number, from 1, in a name such as "ABC_Unit_3_Review"; 0 when it has none.
    static int UnitNumberOf(const ReviewConfig& config);

    /// In a random order.
    std::vector<ActivityConfigData> Steps() const;

private:
    using Configs = std::vector<std::shared_ptr<ActivityConfig>>;

    void AddStandardSteps(std::vector<ActivityConfigData>& steps, const QString& word) const;
    void AddExtraSteps(std::vector<ActivityConfigData>& steps, const QString& word, ActivityType type) const;
    /// The games of that kind that teach the word, in the review's order.
    Configs Teaching(const QString& word, bool isAudio) const;

    Configs allActivityConfigs;
    QStringList uniqueWordsInUnit;
    QList<ActivityType> uniqueActivityTypes;
    IncorrectWords incorrectWordList;
};

} // namespace Quillby
