#pragma once

#include "base/Workshop.h"

#include <QColor>
#include <optional>

namespace Quillby {

/// One thing in a scene. Places and sizes are in hundredths of the frame; a cue is the number of a spoken word.
struct Figure {
    enum class Kind { Picture, Tiles, Title, Strokes };

    Kind kind = Kind::Picture;
    /// As written, which is what makes it the same figure from one shot of a film to the next.
    QString source;
    Artifact picture;
    /// The letters of each tile, the title, or the path of the strokes.
    QStringList texts;
    /// Its middle, from the left.
    double x = 50;
    /// Its lower edge, from the top.
    double y = 50;
    /// A picture's longer side or a text's height, measured against the frame's height.
    double size = 30;
    double tilt = 0;
    bool isFlipped = false;
    bool castsShadow = false;
    bool talks = false;
    bool sways = false;
    /// When it appears; a row of tiles appears one tile a word. A negative cue counts from the last word.
    std::optional<int> entranceCue;
    std::optional<int> bounceCue;
    /// When a row of tiles closes up into one word.
    std::optional<int> joinCue;
};

/// A composed picture: a sky, a place and figures, back to front.
struct Scene {
    QColor skyTop;
    QColor skyBottom;
    Artifact place;
    /// Laid over the sky and the place, for dusk and night.
    QColor shade = Qt::transparent;
    std::vector<Figure> figures;

    /// Adds all that decides how it looks to a recipe.
    void AddTo(Recipe& recipe) const;
};

} // namespace Quillby
