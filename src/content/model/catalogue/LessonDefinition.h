#pragma once

#include "content/model/catalogue/ItemDefinitions.h"
#include "engine/audio/AudioClip.h"

namespace Quillby {

/// A handful of items that are played one after another.
class LessonDefinition : public IDefinition {
public:
    QString identifier;
    /// Its place in its unit, from 0.
    int level = 0;
    QString label;
    QUrl thumbnail;
    AudioClip labelAudio;
    QString parentUnitIdentifier;
    std::vector<std::shared_ptr<VideoDefinition>> videos;
    std::vector<std::shared_ptr<ActivityDefinition>> activities;
    std::vector<std::shared_ptr<BookDefinition>> books;
    std::vector<std::shared_ptr<ReviewDefinition>> reviews;

    /// All items, each at the index of its level. Filled by `CourseDefinition::BuildDictionaries`.
    ContentList orderedPlayableContent;

    QString Identifier() const override { return identifier; }
    void SetParentIdentifier(const IDefinition& unit) { parentUnitIdentifier = unit.Identifier(); }

    /// Throws `std::invalid_argument` unless the levels of the N items are 0 to N-1, each once.
    void BuildPlayOrder();

    void Describe(AssetFields& fields);
};

} // namespace Quillby
