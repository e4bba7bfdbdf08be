#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

class AbstractValidator;

/// A named value of a form. It stands inside the widget that it reads, beside its validators.
class AbstractFormField : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the kinds of field")
    Q_PROPERTY(QString fieldName MEMBER fieldName)

public:
    QString FieldName() const { return fieldName; }
    /// Invalid when the field has no value.
    virtual QVariant GetValue() const = 0;
    virtual QString GetStringValue() const { return GetValue().toString(); }

    /// Runs the validators in the order in which they are written, up to the first that fails.
    bool Validate();
    void Clear();
    void Reset();

    Event<> OnFieldCleared;
    Event<> OnFieldReset;
    Event<> OnValidationSuccess;
    Event<AbstractValidator*> OnValidationFailed;

protected:
    /// Overrides call this first.
    void Awake() override;
    virtual void SetDefaultValue() = 0;

private:
    QString fieldName;
    QList<QPointer<AbstractValidator>> validators;
};

/// A form's fields by name.
using FormFields = QMap<QString, AbstractFormField*>;

/// The T on the same object as `part`, which cannot work without one.
template <class T>
T* RequireSibling(const Behaviour& part)
{
    if (T* sibling = part.Object()->GetComponent<T>())
        return sibling;
    throw InvalidOperationException(
        Format("{0} needs a {1} on its object.", part.metaObject()->className(), T::staticMetaObject.className()));
}

} // namespace Quillby
