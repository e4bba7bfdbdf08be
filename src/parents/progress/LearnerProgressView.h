/*
 * Gives LearnerProgressController access to the parts that the QML template wires in. It holds
 * pointers only and decides nothing: the controller writes the title, picture and course rows, and
 * listens to the buttons. The three course views share one type, so the same routine can fill each
 * of them.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "parents/progress/LearnerProgressCourseView.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// A learner's progress report.
class LearnerProgressView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* profileTitle MEMBER profileTitle REQUIRED)
    Q_PROPERTY(Quillby::Picture* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(Quillby::LearnerProgressCourseView* abcProgressView MEMBER abcProgressView REQUIRED)
    Q_PROPERTY(Quillby::LearnerProgressCourseView* mbmProgressView MEMBER mbmProgressView REQUIRED)
    Q_PROPERTY(Quillby::LearnerProgressCourseView* zelProgressView MEMBER zelProgressView REQUIRED)
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* aboutButton MEMBER aboutButton REQUIRED)
    Q_PROPERTY(Quillby::Button* resetAllButton MEMBER resetAllButton REQUIRED)

public:
    Label* ProfileTitle() const { return profileTitle; }
    Picture* Avatar() const { return avatar; }
    // The controller fills each of the three course views once. Filling adds steps and does not
    // clear the row, so a second pass over the same view would double them.
    LearnerProgressCourseView* AbcProgressView() const { return abcProgressView; }
    LearnerProgressCourseView* MbmProgressView() const { return mbmProgressView; }
    LearnerProgressCourseView* ZelProgressView() const { return zelProgressView; }
    Button* BackButton() const { return backButton; }
    Button* AboutButton() const { return aboutButton; }
    // Active only if at least one course has a learned step.
    Button* ResetAllButton() const { return resetAllButton; }

private:
    // The properties are required, so the template must set every pointer; null is just the value
    // before that. This class never deletes what they point to.
    Label* profileTitle = nullptr;
    Picture* avatar = nullptr;
    LearnerProgressCourseView* abcProgressView = nullptr;
    LearnerProgressCourseView* mbmProgressView = nullptr;
    LearnerProgressCourseView* zelProgressView = nullptr;
    Button* backButton = nullptr;
    Button* aboutButton = nullptr;
    Button* resetAllButton = nullptr;
};

} // namespace Quillby
