#pragma once

#include "base/Problem.h"
#include "base/Workshop.h"
#include "media/IconSet.h"

namespace Quillby {

/// Finds pictures by name: a character (cast/bee), a piece of scenery (props/tree, places/pond), a present
/// (rewards/gift_pink), one of our own
/// drawings, or else the packaged picture of that name.
class Gallery {
public:
    static constexpr int CARD_SIZE = 320;

    Gallery(Workshop& workshop, const QString& assets);

    bool Contains(const QString& name) const;
    /// The picture as a PNG of the given width (Qt misdraws some of the SVGs). Throws a Problem for an unknown name.
    Artifact Picture(const QString& name, const Place& place, int width = CARD_SIZE);

private:
    Workshop& workshop;
    QHash<QString, QString> drawingFiles;
    QHash<QString, Artifact> known;
};

} // namespace Quillby
