#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "screens/world/pages/MapButtonElement.h"

namespace Quillby {

/// A spelling lesson on the map: a bench or a dumpster, with the lesson's label and its stars.
class ZELContentButtonElement : public MapButtonElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> benches MEMBER benches REQUIRED)
    Q_PROPERTY(QList<QUrl> dumpsters MEMBER dumpsters REQUIRED)
    Q_PROPERTY(Quillby::Picture* bench MEMBER bench REQUIRED)
    Q_PROPERTY(Quillby::Picture* dumpster MEMBER dumpster REQUIRED)
    Q_PROPERTY(Quillby::Label* benchLabel MEMBER benchLabel REQUIRED)
    Q_PROPERTY(Quillby::Label* dumpsterLabel MEMBER dumpsterLabel REQUIRED)
    /// Holds a hidden picture for each item of the longest lesson.
    Q_PROPERTY(Quillby::SceneObject* iconTransform MEMBER iconTransform REQUIRED)
    Q_PROPERTY(float benchYOffset MEMBER benchYOffset)
    Q_PROPERTY(float dumpsterYOffset MEMBER dumpsterYOffset)
    Q_PROPERTY(QUrl filledStar MEMBER filledStar REQUIRED)
    Q_PROPERTY(QUrl emptyStar MEMBER emptyStar REQUIRED)

public:
    using MapButtonElement::MapButtonElement;

    // One of these two comes first.
    void SetRandomBench() { Furnish(*bench, benches, benchLabel, benchYOffset); }
    void SetRandomDumpster() { Furnish(*dumpster, dumpsters, dumpsterLabel, dumpsterYOffset); }

    void SetLessonLabel(const QString& label) { textLabel->SetText(label); }
    void SetLessonButtonUnlocked(bool on) { SetUnlocked(on); }
    /// Shows the star of the item at `index`.
    void SetContentCompleted(int index, bool completed);

    QList<Picture*> Stars() const { return iconTransform->GetComponentsInChildren<Picture>(true); }

private:
    void Furnish(Picture& furniture, const QList<QUrl>& sprites, Label* label, float starsY);

    QList<QUrl> benches;
    QList<QUrl> dumpsters;
    Picture* bench = nullptr;
    Picture* dumpster = nullptr;
    Label* benchLabel = nullptr;
    Label* dumpsterLabel = nullptr;
    SceneObject* iconTransform = nullptr;
    float benchYOffset = 0;
    float dumpsterYOffset = 0;
    QUrl filledStar;
    QUrl emptyStar;
    Label* textLabel = nullptr;
};

} // namespace Quillby
