/*
 * Draws bursts and flows of short-lived pictures. Play emits the burst and subscribes Step to the
 * frame loop; Step emits what the rate owes, moves and ages the particles and drops the dead, and
 * updatePaintNode turns those left into sprites. Step unsubscribes itself once nothing is alive or
 * being emitted, so Stop and hiding need only change the state.
 */
#include "engine/animation/Particles.h"

#include "engine/animation/ParticleShapes.h"
#include "engine/animation/SpriteNode.h"
#include "engine/async/FrameLoop.h"
#include "engine/base/RandomSource.h"

namespace Quillby {

namespace {

/// The shares of a life spent growing and shrinking.
constexpr float GROWING = 0.1F;
constexpr float SHRINKING = 0.35F;

} // namespace

Particles::Particles(QQuickItem* parent) : SceneObject(parent)
{
    setFlag(ItemHasContents);
}

void Particles::componentComplete()
{
    SceneObject::componentComplete();
    connect(this, &QQuickItem::visibleChanged, this, &Particles::FollowVisibility);
    FollowVisibility();
}

void Particles::SetWhen(bool value)
{
    // Before completion the value is only stored; componentComplete then acts on it through
    // FollowVisibility.
    if (std::exchange(when, value) == value || !isComponentComplete())
        return;
    if (when)
        Play();
    else
        Stop();
}

void Particles::FollowVisibility()
{
    if (!isVisible()) {
        Stop();
        particles.clear();
        update();
    } else if (playOnShow || when) {
        // Not before the next frame, when the item has been laid out.
        FrameLoop::Post(this, [this] {
            // Something else may have begun playing since the post, and a second Play would add
            // another burst.
            if (!IsPlaying())
                Play();
        });
    }
}

void Particles::Play()
{
    if (!isVisible())
        return;
    isEmitting = rate > 0;
    Emit(count);
    Event<>& animate = FrameLoop::On(FrameLoop::Phase::Animate);
    // Play may be called while still playing, and a second subscription would step the particles
    // twice a frame.
    animate.Unsubscribe(this);
    animate.Subscribe(this, &Particles::Step);
}

void Particles::Stop()
{
    isEmitting = false;
}

void Particles::Emit(int number)
{
    using RandomSource::Range;
    for (int made = 0; made < number && !colors.isEmpty(); ++made) {
        // Zero is straight up and y runs down, so a heading of 90 degrees gives the direction (1,
        // 0), to the right. A spread of 360 reaches 180 degrees to either side.
        const float heading = qDegreesToRadians(direction + Range(-0.5F, 0.5F) * spread);
        particles.push_back({
            .picture = ParticleShapes::Picture(shape, colors[Range(0, static_cast<int>(colors.size()))]),
            .position = {Range(0.F, 1.F) * width(), Range(0.F, 1.F) * height()},
            .velocity = QPointF{std::sin(heading), -std::cos(heading)} * speed * Range(0.35F, 1.F),
            .angle = spin > 0 ? Range(0.F, 360.F) : Range(-20.F, 20.F),
            .spin = Range(-1.F, 1.F) * spin,
            .size = Range(0.55F, 1.F) * particleSize,
            .life = Range(0.7F, 1.F) * life,
        });
    }
}

void Particles::Step()
{
    const float deltaTime = Time::DeltaTime();
    // While the app is idle no glint begins, and those that shine fade as they would.
    if (isEmitting && !(IsAmbient() && Time::IsIdle())) {
        // The fraction is carried over: at a rate of 20 and frames of 0.016 s, 0.32 is owed each
        // time, so the fourth frame reaches 1.28, emits one and keeps 0.28.
        owed += rate * deltaTime;
        Emit(static_cast<int>(owed));
        owed -= std::floor(owed);
    }
    for (Particle& particle : particles) {
        // The exponential makes drag take the same share of speed over a second, whatever the
        // length of the frames.
        particle.velocity = (particle.velocity + QPointF{0, gravity * deltaTime}) * std::exp(-drag * deltaTime);
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
        particle.age += deltaTime;
    }
    const bool hadParticles = !particles.empty();
    // One that goes is gone at once, or the last glint of an idle screen would stay drawn.
    const bool someWent =
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; }) > 0;
    if (!IsPlaying() || someWent || (hadParticles && Time::IsFrameDue(frameRate)))
        update();
    if (!IsPlaying())
        FrameLoop::On(FrameLoop::Phase::Animate).Unsubscribe(this);
}

bool Particles::IsAmbient() const
{
    return restsWhenIdle && rate > 0 && frameRate > 0 && frameRate <= Time::SLOW_RATE;
}

QSGNode* Particles::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    QSGNode* root = oldNode ? oldNode : new SpriteGroupNode;
    QSGNode* child = root->firstChild();
    // The next sibling is taken before the delete, as a node unlinks itself from the tree when
    // destroyed.
    const auto dropChild = [&] { delete std::exchange(child, child->nextSibling()); };
    for (const Particle& particle : particles) {
        // Particles keep their order, so a node that shows another picture is that of one which has died.
        while (child && !static_cast<SpriteNode*>(child)->Shows(particle.picture))
            dropChild();
        auto* sprite = static_cast<SpriteNode*>(child);
        if (sprite) {
            child = child->nextSibling();
        } else {
            sprite = new SpriteNode;
            sprite->SetImage(*window(), particle.picture, particle.picture.rect());
            root->appendChildNode(sprite);
        }
        const float lived = particle.age / particle.life;
        const qreal side = particle.picture.width();
        // After 0.05 of a life the first term is 0.5, and after 0.825 the second is 0.5; from 0.1
        // to 0.65 the picture has its full size.
        const qreal scale = particle.size / side * std::min({lived / GROWING, (1 - lived) / SHRINKING, 1.F});
        // At 45 degrees the paper is edge-on and has no height; at 90 it shows flipped.
        const qreal flutter = shape == Paper ? std::cos(qDegreesToRadians(particle.angle * 2)) : 1;
        sprite->Place(QTransform::fromTranslate(particle.position.x(), particle.position.y())
                          .rotate(particle.angle)
                          .scale(scale, scale * flutter)
                          .translate(-side / 2, -side / 2),
                      1);
    }
    while (child)
        dropChild();
    return root;
}

} // namespace Quillby
