/*
 * Reads the running activity's scene into lists of things that a player could see. SeenInGame
 * gathers components under the activity, drops what is off screen or too small and sorts the rest;
 * Choices, Zones and Signs then filter further and record texts and pictures. The lists are
 * snapshots, but a Thing keeps a guarded pointer to its object, so Centre gives the present place.
 */
#include "support/pupil/Sight.h"

#include "activities/framework/AbstractActivity.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/DropZone.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "support/Driver.h"

#include <QFileInfo>

namespace Quillby::Sight {

namespace {

constexpr qreal SMALLEST_SEEN = 12;

bool IsSeen(const SceneObject* object)
{
    // The shorter side counts, so something squashed to 200 by 5 is not seen.
    const QRectF rect = object->WorldRect();
    return Driver::IsOnScreen(object) && std::min(rect.width(), rect.height()) >= SMALLEST_SEEN;
}

template <class T>
QList<T*> SeenIn(const SceneObject* root)
{
    QList<T*> seen = root ? root->GetComponentsInChildren<T>() : QList<T*>{};
    seen.removeIf(std::not_fn(IsSeen));
    // Callers rely on this order: first and last are the leftmost and rightmost, and the labels on
    // one object join up from left to right.
    std::ranges::sort(seen, {}, [](const T* object) { return Driver::CentreOf(object).x(); });
    return seen;
}

template <class T>
QList<T*> SeenInGame()
{
    return SeenIn<T>(ObjectOf(Driver::Find<AbstractActivity>()));
}

/// Words' pictures are the only raster images that come in a bundle.
QString WordOf(const Picture& picture)
{
    // A bundled file named cat.png gives "cat"; a picture that is hidden, of another type or from
    // elsewhere gives an empty string.
    const Sprite sprite = picture.GetSprite();
    const QFileInfo file{sprite.path()};
    return picture.IsShown() && sprite.scheme() == "qrc" && file.suffix() == "png" ? file.baseName() : QString{};
}

Thing Look(SceneObject* object)
{
    const auto* draggable = qobject_cast<Draggable*>(object);
    Thing thing{.object = object, .canDrag = draggable && draggable->CanDrag()};
    for (const Label* label : SeenIn<Label>(object)) {
        if (label->IsShown() && label->Alpha() > 0)
            thing.text += label->PlainText();
    }
    for (const Picture* picture : SeenIn<Picture>(object))
        thing.picture += WordOf(*picture);
    return thing;
}

} // namespace

bool Thing::Shows(const QString& word) const
{
    // Without the test for an empty word, it would match a thing that lacks a text or a picture.
    return !word.isEmpty() &&
           (text.compare(word, Qt::CaseInsensitive) == 0 || picture.compare(word, Qt::CaseInsensitive) == 0);
}

Vector2 Thing::Centre() const
{
    return object ? Driver::CentreOf(object) : Vector2{};
}

Things Choices()
{
    Things things;
    for (Selectable* control : SeenInGame<Selectable>()) {
        if (control->CanInteract() && control->IsReachable())
            things << Look(control);
    }
    return things;
}

Things Zones()
{
    Things things;
    for (DropZone* zone : SeenInGame<DropZone>()) {
        if (zone->IsOpen())
            things << Look(zone);
    }
    return things;
}

Things Signs()
{
    Things things;
    for (Graphic* graphic : SeenInGame<Graphic>()) {
        const auto* control = graphic->GetComponentInParent<Selectable>();
        // What is on a usable control belongs to a choice; a label on a disabled control still
        // counts as a sign.
        if (control && control->CanInteract())
            continue;
        const auto* picture = qobject_cast<Picture*>(graphic);
        const auto* label = qobject_cast<Label*>(graphic);
        // Look leaves out hidden and fully transparent text, so such a label comes out empty and
        // is dropped below.
        const Thing thing{.object = graphic,
                          .text = label ? Look(graphic).text : QString{},
                          .picture = picture ? WordOf(*picture) : QString{}};
        if (!thing.text.isEmpty() || !thing.picture.isEmpty())
            things << thing;
    }
    return things;
}

QString Describe(const Things& things)
{
    QStringList names;
    for (const Thing& thing : things)
        names << (thing.picture.isEmpty() ? '"' + thing.text + '"' : "a picture of " + thing.picture);
    return '[' + names.join(", ") + ']';
}

} // namespace Quillby::Sight
