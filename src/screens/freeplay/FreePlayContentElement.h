#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace Quillby {

class ContentDefinition;
class RewardDefinition;

/// One item on a shelf, with its marks: locked, still to be downloaded, or on the device.
class FreePlayContentElement : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Label* identifierText MEMBER identifierText REQUIRED)
    Q_PROPERTY(Quillby::Picture* iconImage MEMBER iconImage REQUIRED)
    Q_PROPERTY(Quillby::Button* button MEMBER button REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* lockedIcon MEMBER lockedIcon REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* downloadIcon MEMBER downloadIcon REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* savedIcon MEMBER savedIcon REQUIRED)
    Q_PROPERTY(Quillby::Graphic* background MEMBER background REQUIRED)
    Q_PROPERTY(Quillby::Graphic* fade MEMBER fade REQUIRED)

public:
    struct Args {
        /// What its label says.
        QString identifier;
        Sprite thumbnail;
    };

    void Initialize(const Args& args);

    Label* IdentifierText() const { return identifierText; }
    Picture* IconImage() const { return iconImage; }
    Button* GetButton() const { return button; }

    void SetBackgroundColor(const QColor& color) { background->SetColor(color); }
    void SetLocked(bool isLocked);
    /// A reward that is still locked stays in its wrapping.
    void SetRewardPresentIcon(bool isLocked, const RewardDefinition& reward);
    /// Has the last word on the fade, so call it after SetLocked.
    Task<> SetDownloaded(std::shared_ptr<ContentDefinition> definition);

Q_SIGNALS:
    /// A touch began on it while it is locked. The template answers at once, so that no touch goes unnoticed.
    void refused();

protected:
    void Awake() override;

private:
    void SetOpacity(bool isDisabled);

    Label* identifierText = nullptr;
    Picture* iconImage = nullptr;
    Button* button = nullptr;
    SceneObject* lockedIcon = nullptr;
    SceneObject* downloadIcon = nullptr;
    SceneObject* savedIcon = nullptr;
    Graphic* background = nullptr;
    Graphic* fade = nullptr;
};

} // namespace Quillby
