#pragma once

// A book whose papers curl over as they turn. The item is the right-hand page; the papers that have been turned lie to
// the left of it. Pages fill whatever they are put in.

#include "engine/scene/SceneObject.h"

#include <vector>

namespace Quillby {

class PageCurlBook : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// 0 when closed on the cover, and the number of papers once all have been turned.
    Q_PROPERTY(int currentPaper READ CurrentPaper NOTIFY changed)
    Q_PROPERTY(int paperCount READ PaperCount NOTIFY changed)

public:
    struct Paper {
        QPointer<SceneObject> front;
        QPointer<SceneObject> back;
    };

    explicit PageCurlBook(QQuickItem* parent = nullptr);

    /// All of them may be turned, until SetFlippablePapers says otherwise.
    void SetPapers(std::vector<Paper> newPapers);
    int PaperCount() const { return static_cast<int>(papers.size()); }
    void SetFlippablePapers(int first, int last);
    bool CanFlip(int paper) const { return paper >= firstFlippable && paper <= lastFlippable; }

    int CurrentPaper() const { return currentPaper; }
    void SetCurrentPaper(int paper);

    /// Shows `paper` part of the way over, from 0 on the right to 1 on the left, until LayFlat.
    void Curl(int paper, float progress);
    void LayFlat();

Q_SIGNALS:
    void changed();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void DealPages();
    void Fold();

    std::vector<Paper> papers;
    int currentPaper = 0;
    int firstFlippable = 0;
    int lastFlippable = -1;
    std::optional<int> curledPaper;
    float curl = 0;

    QQuickItem* leftPage;
    QQuickItem* rightPage;
    QQuickItem* foldShadow;
    /// Clips the turning paper to the spine's side of the fold.
    QQuickItem* spineSide;
    /// Undoes the turn of spineSide, to hold the turning paper's front where it lay.
    QQuickItem* turningFront;
    QQuickItem* flap;
    QQuickItem* flapShade;
};

} // namespace Quillby
