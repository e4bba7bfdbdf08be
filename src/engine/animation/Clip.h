#pragma once

// One state of an animator together with what it plays: motions, tracks, events and behaviours.
//
// Its name is also a trigger that starts it. When a clip that does not loop ends, its layer goes on to `next`, or
// stays on the last pose if it should `hold`, or else goes back to the loop that it interrupted.

#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace Quillby {

class Clip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "parts")
    Q_PROPERTY(QQmlListProperty<QObject> parts READ PartList)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(float length MEMBER length)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(bool hold MEMBER hold)
    Q_PROPERTY(QString next MEMBER next)
    Q_PROPERTY(int layer MEMBER layer)
    Q_PROPERTY(bool autoplay MEMBER autoplay)
    Q_PROPERTY(bool scatter MEMBER scatter)
    Q_PROPERTY(float fade MEMBER fade)
    Q_PROPERTY(float frameRate MEMBER frameRate)
    Q_PROPERTY(bool restsWhenIdle MEMBER restsWhenIdle)
    Q_PROPERTY(QStringList triggers MEMBER triggers)
    Q_PROPERTY(QStringList from MEMBER from)
    Q_PROPERTY(float exitTime MEMBER exitTime)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(int equals MEMBER equals)
    Q_PROPERTY(bool playing MEMBER playing)
    Q_PROPERTY(QString speed MEMBER speed)
    Q_PROPERTY(QString blend MEMBER blend)
    Q_PROPERTY(float blendFrom MEMBER blendFrom)
    Q_PROPERTY(float blendTo MEMBER blendTo)

public:
    QString name;
    /// In seconds.
    float length = 1;
    bool loop = false;
    bool hold = false;
    QString next;
    /// Each layer plays one clip at a time, on top of the layers numbered below it.
    int layer = 0;
    /// Plays from the start, as the animator's initial clip does.
    bool autoplay = false;
    /// Starts at a random point, so that several of a kind do not move in step.
    bool scatter = false;
    /// Seconds over which the joints ease from their last pose into this clip.
    float fade = 0.12F;
    /// Poses a second; 0 for every frame. Slow, endless motion costs less at a lower rate.
    float frameRate = 0;
    /// A slow loop is ambient motion, which waits at its seam while the app is idle (Time::IsIdle); not so one that
    /// shows what the app does, such as talking while a voice is heard.
    bool restsWhenIdle = true;

    /// Further triggers that start it.
    QStringList triggers;
    /// The only clips that it may interrupt; its trigger waits for one of them. Empty for any.
    QStringList from;
    /// The fraction of this clip that must have played before another may interrupt it.
    float exitTime = 0;
    /// A Boolean or integer parameter: the clip starts when that comes to equal `equals` and is left when it differs.
    QString when;
    int equals = 1;
    /// As `when`, for a binding.
    bool playing = false;

    /// A float parameter that multiplies the pace, once it has been set. A loop runs backwards when it is negative.
    QString speed;
    /// A float parameter that picks the pose in place of time: the keys are spread from `blendFrom` to `blendTo`.
    /// Such a clip always plays, on no layer.
    QString blend;
    float blendFrom = -1;
    float blendTo = 1;

    bool Answers(const QString& trigger) const { return trigger == name || triggers.contains(trigger); }

    template <class Part>
    std::vector<Part*> Parts() const
    {
        std::vector<Part*> found;
        for (QObject* part : parts) {
            if (auto* wanted = qobject_cast<Part*>(part))
                found.push_back(wanted);
        }
        return found;
    }

Q_SIGNALS:
    void entered();
    void exited();

private:
    QQmlListProperty<QObject> PartList() { return {this, &parts}; }

    QObjectList parts;
};

} // namespace Quillby
