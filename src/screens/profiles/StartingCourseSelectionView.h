/*
 * Holds the widgets of the course choice, which QML assigns and StartingCourseSelectionController
 * fills in and wires. The view keeps no choice of its own: the pick buttons report clicks, and the
 * controller answers by switching the ticks. Every property is required, so the controller uses
 * them all without null checks.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The choice of a new learner's first course. The three texts are formats that take the learner's name.
class StartingCourseSelectionView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* questionText MEMBER questionText REQUIRED)
    Q_PROPERTY(Quillby::Label* abcCopy MEMBER abcCopy REQUIRED)
    Q_PROPERTY(Quillby::Label* mbmCopy MEMBER mbmCopy REQUIRED)
    Q_PROPERTY(Quillby::Picture* profileImage MEMBER profileImage REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* abcTick MEMBER abcTick REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* mbmTick MEMBER mbmTick REQUIRED)
    Q_PROPERTY(Quillby::Button* pickAbcButton MEMBER pickAbcButton REQUIRED)
    Q_PROPERTY(Quillby::Button* pickMbmButton MEMBER pickMbmButton REQUIRED)
    Q_PROPERTY(Quillby::Button* continueButton MEMBER continueButton REQUIRED)
    Q_PROPERTY(Quillby::Button* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(Quillby::Button* addProfileButton MEMBER addProfileButton REQUIRED)

public:
    // Holds the format until the controller replaces it with the finished sentence, as do the two
    // copies below. A template must therefore supply the placeholder in the text itself.
    Label* QuestionText() const { return questionText; }
    Label* AbcCopy() const { return abcCopy; }
    Label* MbmCopy() const { return mbmCopy; }
    Picture* ProfileImage() const { return profileImage; }
    // PickCourse switches this and the other tick as opposites, so one of the two shows at a time.
    SceneObject* AbcTick() const { return abcTick; }
    SceneObject* MbmTick() const { return mbmTick; }
    Button* PickAbcButton() const { return pickAbcButton; }
    Button* PickMbmButton() const { return pickMbmButton; }
    Button* ContinueButton() const { return continueButton; }
    Button* CloseButton() const { return closeButton; }
    // A template needs this button even if it will be hidden, since the controller sets its
    // visibility and subscribes to it in every case.
    Button* AddProfileButton() const { return addProfileButton; }

private:
    Label* questionText = nullptr;
    Label* abcCopy = nullptr;
    Label* mbmCopy = nullptr;
    Picture* profileImage = nullptr;
    SceneObject* abcTick = nullptr;
    SceneObject* mbmTick = nullptr;
    Button* pickAbcButton = nullptr;
    Button* pickMbmButton = nullptr;
    Button* continueButton = nullptr;
    Button* closeButton = nullptr;
    Button* addProfileButton = nullptr;
};

} // namespace Quillby
