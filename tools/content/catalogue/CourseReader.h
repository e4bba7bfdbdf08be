#pragma once

#include "catalogue/Catalogue.h"
#include "content/model/activities/ActivityConfig.h"

namespace Quillby {

/// Reads one course file into the catalogue, lesson by lesson, keeping track of what the child knows by then.
/// Identifiers, levels and parents are derived from where things stand in the file.
class CourseReader {
public:
    struct Source {
        QString file;
        QString definitionName;
        /// What its identifiers begin with.
        QString prefix;
    };

    CourseReader(Catalogue& catalogue, const Source& source);

    std::shared_ptr<CourseDefinition> Read();

private:
    void ReadUnit(const YamlNode& node);
    void ReadLesson(const YamlNode& node);
    /// Moves `lesson` on to the node's: its words, what it teaches and its variables.
    void Advance(const YamlNode& node);
    void Teach(const YamlNode& patterns);
    void ReadItem(const YamlNode& node, int level);
    void ReadReward(const YamlNode& node);

    std::shared_ptr<ContentDefinition> AddGame(const QString& name, const YamlNode& options, int level);
    std::shared_ptr<ContentDefinition> AddVideo(const YamlNode& node);
    std::shared_ptr<ContentDefinition> AddBook(const YamlNode& node);
    std::shared_ptr<ContentDefinition> AddReview(const YamlNode& node);

    /// Gives the item its identifier, which must be new, with its thumbnail and its payload.
    void Register(ContentDefinition& item, const QString& identifier, const Artifact& thumbnail, const YamlNode& node,
                  Catalogue::PayloadWriter payload);
    QString ItemIdentifier(const QStringList& nameParts) const;
    Scene SceneOf(const YamlNode& node) const;

    UnitDefinition& CurrentUnit() const { return *course->units.back(); }
    LessonDefinition& CurrentLesson() const { return *CurrentUnit().lessons.back(); }

    Catalogue& catalogue;
    Problems& problems;
    YamlNode file;
    std::shared_ptr<CourseDefinition> course;
    Lesson lesson;
    ActivitySubType unitScene = ActivitySubType::None;
    /// The games of each of the unit's lessons so far, from which its review is put together.
    std::vector<std::vector<std::shared_ptr<ActivityConfig>>> unitGames;
};

} // namespace Quillby
