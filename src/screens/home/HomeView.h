/*
 * Holds the parts of the home screen that QML assigns and hands them to the screen's controller
 * through getters. Required properties must be set when QML creates the object, which is why the
 * controller uses them without null checks. The one state kept here is `isInFront`, which Update
 * changes and a signal announces to QML.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Picture.h"
#include "screens/home/HomeMenuCard.h"
#include "screens/world/scroller/WorldScrollBehaviour.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The home carousel and the buttons around it. It keeps quiet while anything covers it: a dialog, a form, a video.
class HomeView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* starsTemplate MEMBER starsTemplate REQUIRED)
    /// In the order of the pages.
    Q_PROPERTY(QQmlListProperty<Quillby::HomeMenuCard> homeMenuCards READ HomeMenuCardList)
    Q_PROPERTY(Quillby::Picture* profileButtonImage MEMBER profileButtonImage REQUIRED)
    Q_PROPERTY(Quillby::Button* profileButton MEMBER profileButton REQUIRED)
    Q_PROPERTY(Quillby::Button* parentsButton MEMBER parentsButton REQUIRED)
    Q_PROPERTY(Quillby::WorldScrollBehaviour* scrollBehaviour MEMBER scrollBehaviour REQUIRED)
    Q_PROPERTY(Quillby::Button* rightButton MEMBER rightButton REQUIRED)
    Q_PROPERTY(Quillby::Button* leftButton MEMBER leftButton REQUIRED)
    Q_PROPERTY(Quillby::AudioSource* music MEMBER music REQUIRED)
    /// For the template's spoken prompts.
    Q_PROPERTY(bool isInFront READ IsInFront NOTIFY isInFrontChanged)
    /// For the card that links to it.
    Q_PROPERTY(QString learningProgramUrl READ LearningProgramUrl CONSTANT)

public:
    Template* StarsTemplate() const { return starsTemplate; }
    // A card's position in this list serves as its page number, so the order must match the
    // scroller's pages.
    const QList<HomeMenuCard*>& HomeMenuCards() const { return homeMenuCards; }
    Picture* ProfileButtonImage() const { return profileButtonImage; }
    Button* ProfileButton() const { return profileButton; }
    Button* ParentsButton() const { return parentsButton; }
    WorldScrollBehaviour* ScrollBehaviour() const { return scrollBehaviour; }
    Button* RightButton() const { return rightButton; }
    Button* LeftButton() const { return leftButton; }
    bool IsInFront() const { return isInFront; }

Q_SIGNALS:
    // Emitted on a change, after the music has been started or stopped.
    void isInFrontChanged();

private:
    static QString LearningProgramUrl();
    // The list property works directly on `homeMenuCards`, so cards declared in QML are appended
    // to it.
    QQmlListProperty<HomeMenuCard> HomeMenuCardList() { return {this, &homeMenuCards}; }
    void Update() override;

    Template* starsTemplate = nullptr;
    QList<HomeMenuCard*> homeMenuCards;
    Picture* profileButtonImage = nullptr;
    Button* profileButton = nullptr;
    Button* parentsButton = nullptr;
    WorldScrollBehaviour* scrollBehaviour = nullptr;
    Button* rightButton = nullptr;
    Button* leftButton = nullptr;
    AudioSource* music = nullptr;
    // Starts false, so the first update that finds the profile button reachable counts as a change
    // and can start the music.
    bool isInFront = false;
};

} // namespace Quillby
