#pragma once

#include "activities/framework/SingleActivity.h"
#include "content/model/activities/WordSearchActivityConfig.h"

namespace Quillby {

/// Builds one grid of hidden words and hands it to the graphs, which do the rest.
class WordSearchActivity : public ACTIVITY_OF(WordSearchActivityConfig) {
    Q_OBJECT
    QML_ELEMENT

    void Initialize(const WordSearchActivityConfig& config) override;
};

} // namespace Quillby
