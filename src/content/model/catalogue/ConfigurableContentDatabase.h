#pragma once

#include "content/model/catalogue/CourseDefinition.h"

namespace Quillby {

/// The root of the catalogue.
struct ConfigurableContentDatabase {
    /// In catalogue order, which is the order of the home screen and of every search across courses.
    std::vector<std::shared_ptr<CourseDefinition>> definitions;

    void Describe(AssetFields& fields);
};

} // namespace Quillby
