#pragma once

#include "media/Gallery.h"
#include "media/Narrator.h"

namespace Quillby {

/// What every part of a build works with: the authored files, the makers of media and the problems found so far.
struct Studio {
    Studio(const QString& assets, const QString& cache)
        : assets(assets), workshop(cache), narrator(workshop, assets + "/sounds/recordings"),
          gallery(workshop, assets + "/pictures/drawings")
    {
    }

    QString assets;
    Workshop workshop;
    Narrator narrator;
    Gallery gallery;
    Problems problems;
};

} // namespace Quillby
