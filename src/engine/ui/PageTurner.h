#pragma once

// Turns the papers of a PageCurlBook by itself, one at a time.

#include "engine/async/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PageCurlBook.h"

namespace Quillby {

class PageTurner : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::PageCurlBook* book MEMBER book)
    Q_PROPERTY(float flipTime MEMBER flipTime)

public:
    using Behaviour::Behaviour;

    /// In seconds.
    float FlipTime() const { return flipTime; }

    /// The book's current paper goes up as the turn starts. A flip is refused, and `onComplete` never called, while
    /// another runs or when there is no paper to turn.
    bool FlipForward(Callback<> onComplete = {});
    /// The book's current paper goes down as the turn ends.
    bool FlipBack(Callback<> onComplete = {});

private:
    Task<> Turn(int paper, bool isForward, Callback<> onComplete);

    QPointer<PageCurlBook> book;
    float flipTime = 0.9F;
    bool isTurning = false;
};

} // namespace Quillby
