#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "screens/home/CardSlots.h"

namespace Quillby {

class CourseDefinition;

/// One page of the home carousel. Every button is optional. Its animator answers "Pulse", "Play" and the names of the
/// free-play tabs, and rests in "Idle".
class HomeMenuCard : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The names of its courses. The story button opens the first; free play draws on them all.
    Q_PROPERTY(QStringList courses MEMBER courses)
    Q_PROPERTY(Quillby::Button* storyButton MEMBER storyButton)
    Q_PROPERTY(Quillby::Button* libraryButton MEMBER libraryButton)
    Q_PROPERTY(Quillby::Button* mediaButton MEMBER mediaButton)
    Q_PROPERTY(Quillby::Button* gamesButton MEMBER gamesButton)
    Q_PROPERTY(Quillby::Button* prizesButton MEMBER prizesButton)
    Q_PROPERTY(Quillby::Button* openURLButton MEMBER openURLButton)
    Q_PROPERTY(QString openURL MEMBER openURL)
    Q_PROPERTY(Quillby::SceneObject* starsHolder MEMBER starsHolder)
    Q_PROPERTY(Quillby::Animator* animator MEMBER animator REQUIRED)
    Q_PROPERTY(Quillby::CardSlots* activeSlots MEMBER activeSlots)

public:
    /// Those of its courses that the catalogue has.
    std::vector<std::shared_ptr<CourseDefinition>> CourseDefinitions() const;
    Button* StoryButton() const { return storyButton; }
    Button* LibraryButton() const { return libraryButton; }
    Button* MediaButton() const { return mediaButton; }
    Button* GamesButton() const { return gamesButton; }
    Button* PrizesButton() const { return prizesButton; }
    Button* OpenURLButton() const { return openURLButton; }
    SceneObject* StarsHolder() const { return starsHolder; }
    Animator* GetAnimator() const { return animator; }
    const CardSlots* ActiveSlots() const { return activeSlots; }

    virtual void Initialize() {}
    /// Opens the card's address once a grown-up has passed the gate.
    void HandleOpenURL() const;
    void ReturnToIdle() const;

private:
    QStringList courses;
    Button* storyButton = nullptr;
    Button* libraryButton = nullptr;
    Button* mediaButton = nullptr;
    Button* gamesButton = nullptr;
    Button* prizesButton = nullptr;
    Button* openURLButton = nullptr;
    QString openURL;
    SceneObject* starsHolder = nullptr;
    Animator* animator = nullptr;
    CardSlots* activeSlots = nullptr;
};

} // namespace Quillby
