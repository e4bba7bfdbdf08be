#pragma once

// Sounds each turn of a page, and shows the left arrow only while there is a page to go back to. It listens to the
// arrows after BookState does, so it sees the book as that click has left it.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace Quillby {

class BookView;

class BookPageButtonController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl pageSFX MEMBER pageSFX)

public:
    void SetUp(BookView* view);

protected:
    void Update() override;

private:
    void HandleRightArrow();
    void HandleLeftArrow();
    void PlayTurnSound() const;
    void UpdateLeftArrow(bool next) const;

    BookView* bookView = nullptr;
    QUrl pageSFX;
    /// The book's paper as of the last frame.
    int currentPage = 0;
    /// The paper that the last turn leads to.
    int previousTurnPage = 0;
};

} // namespace Quillby
