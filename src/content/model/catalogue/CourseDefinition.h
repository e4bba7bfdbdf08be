#pragma once

#include "content/model/catalogue/CoursePreference.h"
#include "content/model/catalogue/DefinitionMap.h"
#include "content/model/catalogue/UnitDefinition.h"

namespace Quillby {

/// A course: units of lessons of items, and the rewards earned on the way. It is read-only, and its lookups valid,
/// once `BuildDictionaries` has run.
class CourseDefinition : public IDefinition {
public:
    template <class Definition>
    using List = std::vector<std::shared_ptr<Definition>>;

    /// Its asset name, which also decides its kind when it is loaded.
    QString name;
    /// One of its videos, played before the map first opens. May be empty.
    QString introVideoID;
    List<UnitDefinition> units;
    List<RewardDefinition> rewards;

    /// Built: every lesson of every unit, in order.
    List<LessonDefinition> lessons;
    /// Built: the types of its activities, each once, in order of first use.
    std::vector<ActivityType> activityTypes;

    /// An empty course of the kind that goes by that name; a plain one for any other name.
    static std::shared_ptr<CourseDefinition> Create(const QString& name);
    static std::shared_ptr<CourseDefinition> CreateFor(AssetFields& fields);

    QString Identifier() const override { return name; }
    /// The learner preference that selects this course.
    virtual CoursePreference CoursePreferenceIdentifier() const { return CoursePreference::None; }

    /// Throws `std::invalid_argument` for a missing or repeated identifier, or a level that does not fit its lesson.
    void BuildDictionaries();

    const List<LessonDefinition>& GetLessonDefinitions() const { return lessonDefinitions.Values(); }
    const List<ActivityDefinition>& GetActivityDefinitions() const { return activityDefinitions.Values(); }
    const List<BookDefinition>& GetBookDefinitions() const { return bookDefinitions.Values(); }
    const List<VideoDefinition>& GetVideoDefinitions() const { return videoDefinitions.Values(); }
    const List<ReviewDefinition>& GetReviewDefinitions() const { return reviewDefinitions.Values(); }
    const List<RewardDefinition>& GetRewardDefinitions() const { return rewardDefinitions.Values(); }
    /// Videos, activities, books and rewards, but not reviews.
    ContentList GetContentDefinitions() const;

    // These throw `std::out_of_range` for an unknown identifier.
    auto GetUnitDefinition(const QString& identifier) const { return unitDefinitions.At(identifier); }
    auto GetLessonDefinition(const QString& identifier) const { return lessonDefinitions.At(identifier); }
    auto GetActivityDefinition(const QString& identifier) const { return activityDefinitions.At(identifier); }
    auto GetBookDefinition(const QString& identifier) const { return bookDefinitions.At(identifier); }
    auto GetVideoDefinition(const QString& identifier) const { return videoDefinitions.At(identifier); }
    auto GetRewardDefinition(const QString& identifier) const { return rewardDefinitions.At(identifier); }

    /// An item of a lesson (so never a reward), or null.
    std::shared_ptr<ContentDefinition> GetContentDefinition(const QString& identifier) const;
    bool ContainsBookDefinition(const QString& identifier) const { return bookDefinitions.Contains(identifier); }
    /// Whether any unit, lesson, item or reward of the course has that identifier.
    bool IsActivityInCourse(const QString& identifier) const;

    /// Within its unit: null for a unit's first lesson.
    std::shared_ptr<LessonDefinition> GetPreviousLessonDefinition(const LessonDefinition& lesson) const;
    /// `contentLevel` is at least 1.
    std::shared_ptr<ContentDefinition> GetPreviousContentDefinition(const LessonDefinition& lesson,
                                                                    int contentLevel) const;

    void Describe(AssetFields& fields);

private:
    DefinitionMap<UnitDefinition> unitDefinitions;
    DefinitionMap<LessonDefinition> lessonDefinitions;
    DefinitionMap<VideoDefinition> videoDefinitions;
    DefinitionMap<ActivityDefinition> activityDefinitions;
    DefinitionMap<BookDefinition> bookDefinitions;
    DefinitionMap<RewardDefinition> rewardDefinitions;
    DefinitionMap<ReviewDefinition> reviewDefinitions;
};

/// The alphabet course.
class AbcDefinition final : public CourseDefinition {
public:
    static constexpr QLatin1String NAME{"ABCDefinition"};
    CoursePreference CoursePreferenceIdentifier() const override { return CoursePreference::Abc; }
};

/// The main reading course.
class MoonbeamDefinition final : public CourseDefinition {
public:
    static constexpr QLatin1String NAME{"MoonbeamDefinition"};
    CoursePreference CoursePreferenceIdentifier() const override { return CoursePreference::Mbm; }
};

/// The spelling course.
class ZELDefinition final : public CourseDefinition {
public:
    static constexpr QLatin1String NAME{"ZELDefinition"};
    CoursePreference CoursePreferenceIdentifier() const override { return CoursePreference::Zel; }
};

/// The bonus course, which no preference selects.
class BonusDefinition final : public CourseDefinition {
public:
    static constexpr QLatin1String NAME{"BonusDefinition"};
};

} // namespace Quillby
