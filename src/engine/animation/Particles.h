#pragma once

// A small particle effect. Particles start anywhere in the item's rectangle, which may be a point, and move in its
// coordinates. It costs nothing while none is alive.

#include "engine/scene/SceneObject.h"

#include <QColor>

#include <vector>

namespace Quillby {

class Particles : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Particles::Shape shape MEMBER shape)
    Q_PROPERTY(QList<QColor> colors MEMBER colors)
    /// How many burst out at once on Play.
    Q_PROPERTY(int count MEMBER count)
    /// How many follow each second, until Stop.
    Q_PROPERTY(float rate MEMBER rate)
    /// Plays each time it is shown.
    Q_PROPERTY(bool playOnShow MEMBER playOnShow)
    /// Plays each time this turns true, and stops when it turns false.
    Q_PROPERTY(bool when READ When WRITE SetWhen)
    /// Life, size, speed and spin are the greatest that a particle draws.
    Q_PROPERTY(float life MEMBER life)
    Q_PROPERTY(float size MEMBER particleSize)
    Q_PROPERTY(float speed MEMBER speed)
    Q_PROPERTY(float spin MEMBER spin)
    /// In degrees clockwise from straight up.
    Q_PROPERTY(float direction MEMBER direction)
    Q_PROPERTY(float spread MEMBER spread)
    Q_PROPERTY(float gravity MEMBER gravity)
    Q_PROPERTY(float drag MEMBER drag)
    /// How many times a second it is drawn, or 0 for every frame. An effect that lasts should have one, as every
    /// drawing is a repaint of its area.
    Q_PROPERTY(float frameRate MEMBER frameRate)
    /// An endless, slowly drawn flow (a rate and a frame rate of at most Time::SLOW_RATE) is ambient motion, which
    /// begins no particle while the app is idle (Time::IsIdle); not so one that celebrates what was done.
    Q_PROPERTY(bool restsWhenIdle MEMBER restsWhenIdle)

public:
    enum Shape { Dot, Paper, Star, Glint, Heart };
    Q_ENUM(Shape)

    explicit Particles(QQuickItem* parent = nullptr);

    Q_INVOKABLE void Play();
    /// Those that are under way live on.
    Q_INVOKABLE void Stop();
    bool IsPlaying() const { return isEmitting || !particles.empty(); }

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    struct Particle {
        QImage picture;
        QPointF position;
        QPointF velocity;
        float angle = 0;
        float spin = 0;
        float size = 0;
        float life = 0;
        float age = 0;
    };

    bool When() const { return when; }
    void SetWhen(bool value);
    void FollowVisibility();
    void Emit(int number);
    void Step();
    bool IsAmbient() const;

    Shape shape = Dot;
    QList<QColor> colors{Qt::white};
    int count = 12;
    float rate = 0;
    bool playOnShow = false;
    bool when = false;
    float life = 1;
    float particleSize = 24;
    float speed = 200;
    float spin = 0;
    float direction = 0;
    float spread = 360;
    float gravity = 0;
    float drag = 0;
    float frameRate = 0;
    bool restsWhenIdle = true;

    std::vector<Particle> particles;
    bool isEmitting = false;
    float owed = 0;
};

} // namespace Quillby
