#pragma once

#include "engine/audio/AudioSource.h"
#include "toolkit/utils/Timer.h"

#include <QQuickItem>

namespace Quillby {

/// A template's own sound, in one line inside any item.
///
///     SoundCue { id: pop; sound: "Sounds/pop" }                              // onPressed: pop.play()
///     SoundCue { sound: "Sounds/chime"; when: star.lit }
///     SoundCue { sound: "Voice/welcome"; spoken: true; playWhenShown: true }
///
/// An effect overlaps others and plays on after its item is gone, so a button that closes its screen is still heard.
/// A spoken line cuts any other cue's line, and stops when its item is hidden or destroyed. Neither takes a channel of
/// the pool, which a screen may be holding between two of its own sounds.
class SoundCue : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The path of a built-in sound; empty for silence.
    Q_PROPERTY(QString sound MEMBER sound)
    /// The address of a sound file, instead of `sound`.
    Q_PROPERTY(QUrl source MEMBER source)
    Q_PROPERTY(float volume MEMBER volume)
    /// Seconds to wait before each play.
    Q_PROPERTY(float delay MEMBER delay)
    Q_PROPERTY(bool spoken MEMBER spoken)
    /// Plays when the item first appears, and each time it comes back.
    Q_PROPERTY(bool playWhenShown MEMBER playWhenShown)
    /// Plays each time this turns true while the item is shown.
    Q_PROPERTY(bool when READ When WRITE SetWhen)

public:
    using QObject::QObject;
    ~SoundCue() override;

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

protected:
    void classBegin() override {}
    void componentComplete() override;

private:
    bool When() const { return when; }
    void SetWhen(bool value);
    bool IsShown() const { return !item || item->isVisible(); }
    void FollowVisibility();
    void Begin();

    QString sound;
    QUrl source;
    float volume = 1;
    float delay = 0;
    bool spoken = false;
    bool playWhenShown = false;
    bool when = false;

    QPointer<QQuickItem> item;
    bool wasShown = false;
    bool isComplete = false;
    Timer delayTimer;
    QPointer<AudioSource> channel;
};

} // namespace Quillby
