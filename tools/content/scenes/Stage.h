#pragma once

#include "media/Studio.h"
#include "scenes/Scene.h"

namespace Quillby {

/// Reads scenes from their one-line notation (docs/authoring.md) and plans still pictures of them.
class Stage {
public:
    explicit Stage(Studio& studio);

    /// A backdrop's name, then figures, with semicolons between: "pond; duck 40 88 30; cast/bee 70 40 20 flip".
    Scene ReadScene(const QString& text, const Place& place) const;
    std::vector<Figure> ReadFigures(const QString& text, const Place& place) const;

    /// A 4:3 picture for a page of a book.
    Artifact Illustration(const Scene& scene) const;
    /// A small square picture with rounded corners, for a card.
    Artifact Thumbnail(const Scene& scene) const;
    /// A larger one, which can be cut into puzzle pieces.
    Artifact Poster(const Scene& scene) const;

private:
    Figure ReadFigure(const QString& text, const Place& place) const;
    Artifact Still(const Scene& scene, QSize size, const QString& suffix) const;

    Studio& studio;
    QHash<QString, Scene> backdrops;
};

} // namespace Quillby
