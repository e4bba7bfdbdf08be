#pragma once

#include "engine/ui/Label.h"

namespace Quillby {

/// Shows, every frame, the bytes that the app has allocated and the bytes that the heap holds for it.
class MemoryTracing : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* gcMemoryText MEMBER gcMemoryText REQUIRED)
    Q_PROPERTY(Quillby::Label* heapText MEMBER heapText REQUIRED)

protected:
    void Update() override;

private:
    Label* gcMemoryText = nullptr;
    Label* heapText = nullptr;
    qint64 lastFrameGC = 0;
    qint64 lastFrameHeap = 0;
};

} // namespace Quillby
