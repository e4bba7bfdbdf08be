/*
 * Passes the parts wired in QML to the two classes that run the book. BookState turns the pages
 * and plays the reading, while BookPageButtonController adds the turn sound and shows or hides the
 * left arrow. Both listen to the same two arrows, and BookState has to subscribe first so that the
 * turn has begun when the other compares papers.
 */
#pragma once

// The reader's screen: the book, its two arrows, the read-aloud button and the way back.

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PageTurner.h"
#include "screens/book/BookPageButtonController.h"

namespace Quillby {

class BookView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::CanvasGroup* canvasGroup MEMBER canvasGroup REQUIRED)
    Q_PROPERTY(Quillby::Button* audioButton MEMBER audioButton REQUIRED)
    Q_PROPERTY(Quillby::Button* leftButton MEMBER leftButton REQUIRED)
    Q_PROPERTY(Quillby::Button* rightButton MEMBER rightButton REQUIRED)
    Q_PROPERTY(Quillby::PageTurner* pageTurner MEMBER pageTurner REQUIRED)
    Q_PROPERTY(Quillby::PageCurlBook* book MEMBER book REQUIRED)
    Q_PROPERTY(Quillby::AudioSource* audioSource MEMBER audioSource REQUIRED)
    Q_PROPERTY(Quillby::BookPageButtonController* bookPageButtonController MEMBER bookPageButtonController REQUIRED)

public:
    Button* BackButton() const { return backButton; }
    // The return type is qualified because, inside the class, this function's name hides the type
    // of the same name. The same holds for the other qualified getters.
    Quillby::CanvasGroup* CanvasGroup() const { return canvasGroup; }
    // Disabled during a backward turn, when the current page is still the one being left.
    Button* AudioButton() const { return audioButton; }
    Button* LeftButton() const { return leftButton; }
    Button* RightButton() const { return rightButton; }
    Quillby::PageTurner* PageTurner() const { return pageTurner; }
    PageCurlBook* Book() const { return book; }
    /// Shared by the reading voice and the sound of a turning page.
    Quillby::AudioSource* AudioSource() const { return audioSource; }
    // Does nothing until BookState calls its SetUp with this view, after the papers are in place.
    Quillby::BookPageButtonController* BookPageButtonController() const { return bookPageButtonController; }

private:
    // All of these come from required properties, so null lasts only until the template sets them.
    // The view does not delete them.
    Button* backButton = nullptr;
    Quillby::CanvasGroup* canvasGroup = nullptr;
    Button* audioButton = nullptr;
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;
    Quillby::PageTurner* pageTurner = nullptr;
    PageCurlBook* book = nullptr;
    Quillby::AudioSource* audioSource = nullptr;
    Quillby::BookPageButtonController* bookPageButtonController = nullptr;
};

} // namespace Quillby
