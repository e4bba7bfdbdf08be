#pragma once

#include "base/Problem.h"
#include "base/Workshop.h"
#include "media/IconSet.h"

namespace Quillby {

/// Finds pictures by name: our own drawing <drawings>/<name>.svg, or else the packaged picture of that name.
class Gallery {
public:
    static constexpr int CARD_SIZE = 320;

    Gallery(Workshop& workshop, const QString& drawings);

    bool Contains(const QString& name) const;
    /// The picture as a PNG of the given width (Qt misdraws some of the SVGs). Throws a Problem for an unknown name.
    Artifact Picture(const QString& name, const Place& place, int width = CARD_SIZE);

private:
    Workshop& workshop;
    QHash<QString, QString> drawingFiles;
    QHash<QString, Artifact> known;
};

} // namespace Quillby
