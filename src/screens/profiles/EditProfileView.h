/*
 * Holds the edit form's controls as pointers that a QML template assigns and other code reads
 * through the getters. They come on top of the name, avatar, confirm and back controls of
 * ProfileFormView. REQUIRED makes QML refuse a template that leaves such a property unset, while
 * the two progress rows may be left out.
 */
#pragma once

#include "engine/ui/Button.h"
#include "screens/profiles/EditProgressElement.h"
#include "screens/profiles/ProfileFormView.h"
#include "widgets/ButtonMultiToggleController.h"

namespace Quillby {

/// The edit-learner form. Its toggle groups are "visible, hidden" and "alphabet, reading".
class EditProfileView : public ProfileFormView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* unlockAllButton MEMBER unlockAllButton REQUIRED)
    Q_PROPERTY(Quillby::Button* deleteButton MEMBER deleteButton REQUIRED)
    Q_PROPERTY(Quillby::EditProgressElement* abcProgress MEMBER abcProgress)
    Q_PROPERTY(Quillby::EditProgressElement* moonbeamProgress MEMBER moonbeamProgress)
    Q_PROPERTY(Quillby::ButtonMultiToggleController* gameRoomVisibility MEMBER gameRoomVisibility REQUIRED)
    Q_PROPERTY(Quillby::ButtonMultiToggleController* workingOn MEMBER workingOn REQUIRED)

public:
    Button* UnlockAllButton() const { return unlockAllButton; }
    Button* DeleteButton() const { return deleteButton; }
    EditProgressElement* AbcProgress() const { return abcProgress; }
    EditProgressElement* MoonbeamProgress() const { return moonbeamProgress; }
    ButtonMultiToggleController* GameRoomVisibility() const { return gameRoomVisibility; }
    ButtonMultiToggleController* WorkingOn() const { return workingOn; }

private:
    Button* unlockAllButton = nullptr;
    Button* deleteButton = nullptr;
    // Null when the template has no such row, like the one below.
    // EditProgressController::Initialize uses its element unchecked, so it must not be given a
    // null one.
    EditProgressElement* abcProgress = nullptr;
    EditProgressElement* moonbeamProgress = nullptr;
    ButtonMultiToggleController* gameRoomVisibility = nullptr;
    ButtonMultiToggleController* workingOn = nullptr;
};

} // namespace Quillby
