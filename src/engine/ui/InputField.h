#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

class QQuickTextInput;

namespace Quillby {

/// One line of editable text, with caret, selection and clipboard.
class InputField : public Selectable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(ContentType contentType READ GetContentType WRITE SetContentType NOTIFY contentTypeChanged)
    /// How much the user may type; 0 for no limit.
    Q_PROPERTY(int characterLimit READ CharacterLimit WRITE SetCharacterLimit)
    /// Use this rather than `activeFocus`, which passes on to the text itself.
    Q_PROPERTY(bool focused READ IsFocused NOTIFY focusedChanged)
    /// Shown while there is no text.
    Q_PROPERTY(Quillby::Label* placeholder MEMBER placeholder)
    /// The item that the text fills; the whole field when not set.
    Q_PROPERTY(QQuickItem* textArea MEMBER textArea)
    Q_PROPERTY(QFont font MEMBER font NOTIFY styleChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY styleChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment NOTIFY styleChanged)

public:
    enum ContentType { Standard, Password, EmailAddress, IntegerNumber };
    Q_ENUM(ContentType)

    explicit InputField(QQuickItem* parent = nullptr);
    ~InputField() override;

    QString Text() const { return text; }
    /// Taken as it stands: only what the user types or pastes is validated. The caret goes to the end.
    void SetText(const QString& value);
    ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType type);
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit) { characterLimit = limit; }
    Label* Placeholder() const { return placeholder; }

    bool IsFocused() const;
    int CaretPosition() const;
    void SetCaretPosition(int position);
    void MoveTextEnd(bool extendSelection);
    /// Does what Enter does.
    void Submit();

    /// Given the text so far, the index and each character that is typed or pasted, gives the character to put there,
    /// or a null one to drop it. An empty function takes the hook away.
    using Validator = std::function<QChar(const QString& text, int charIndex, QChar addedChar)>;
    void SetValidateInput(Owner owner, Validator hook);

    Event<const QString&> OnValueChanged;
    Event<const QString&> OnSubmit;
    Event<const QString&> OnDeselect;

Q_SIGNALS:
    void textChanged();
    void contentTypeChanged();
    void focusedChanged();
    void styleChanged();

protected:
    void componentComplete() override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restyle();
    void TakeEdit();
    QChar Validate(const QString& before, int index, QChar added) const;
    void Commit(const QString& value, int caret);

    QQuickTextInput* editor;
    QString text;
    ContentType contentType = Standard;
    int characterLimit = 0;
    Label* placeholder = nullptr;
    QQuickItem* textArea = nullptr;
    QFont font;
    QColor color = Qt::black;
    int horizontalAlignment = Qt::AlignLeft;
    Owner validatorOwner = Owner::App();
    Validator validator;
};

} // namespace Quillby
