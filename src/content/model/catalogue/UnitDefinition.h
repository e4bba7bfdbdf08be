#pragma once

#include "content/model/catalogue/LessonDefinition.h"

namespace Quillby {

/// One page of a course's map. Users know it as a step.
class UnitDefinition : public IDefinition {
public:
    QString identifier;
    /// Its place in its course, from 0.
    int level = 0;
    std::vector<std::shared_ptr<LessonDefinition>> lessons;

    QString Identifier() const override { return identifier; }

    void Describe(AssetFields& fields);
};

} // namespace Quillby
