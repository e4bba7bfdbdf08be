#pragma once

#include "engine/ui/Button.h"

namespace Quillby {

/// The handle of one of the tumbler's reels, which keeps the reel's place. A swipe turns it the way the finger goes; a
/// tap on its top brings down the part above, and any other tap brings up the part below.
class ReelButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList parts MEMBER parts NOTIFY changed)
    /// Counts on past either end of `parts`, so that a drawing can roll smoothly.
    Q_PROPERTY(int position READ Turns NOTIFY changed)
    /// The part in the window.
    Q_PROPERTY(QString text READ Text NOTIFY changed)

public:
    explicit ReelButton(QQuickItem* parent = nullptr);

    Q_INVOKABLE void Turn(int steps);
    int Turns() const { return position; }
    QString Text() const;

Q_SIGNALS:
    void changed();
    void turned();

private:
    void Swipe(const PointerEvent& pointer);

    QStringList parts;
    int position = 0;
    int tapStep = 1;
    /// The steps that the swipe under way has made.
    int swiped = 0;
};

} // namespace Quillby
