#pragma once

// What the pupil sees of a game: only what is drawn, on screen and not shrunk away. The in-game bar is left out.
// Every list runs from left to right.

#include "engine/scene/SceneObject.h"

namespace Quillby::Sight {

struct Thing {
    /// Whether its text or its picture is this word, in either case.
    bool Shows(const QString& word) const;
    /// Where it is now.
    Vector2 Centre() const;

    QPointer<SceneObject> object;
    /// All the letters on it.
    QString text;
    /// The word whose picture is on it.
    QString picture;
    bool canDrag = false;
};

using Things = QList<Thing>;

/// What would respond to a touch at its centre.
Things Choices();
/// The places that invite a drop.
Things Zones();
/// The texts and word pictures that are not on a choice.
Things Signs();

/// For the message of a failed test.
QString Describe(const Things& things);

} // namespace Quillby::Sight
