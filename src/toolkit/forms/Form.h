#pragma once

#include "engine/ui/Button.h"
#include "toolkit/forms/AbstractFormField.h"

namespace Quillby {

/// A field's place in a form.
class FieldConfig : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::AbstractFormField* field MEMBER field REQUIRED)
    Q_PROPERTY(bool clearOnSubmit MEMBER clearOnSubmit)

public:
    using QObject::QObject;

    QPointer<AbstractFormField> field;
    bool clearOnSubmit = false;
};

/// Validates its fields when it is submitted, and hands them to its listeners when all pass. Enter in a text field
/// moves on to the next empty one, or else presses the submit button; while that button is off, to the first empty one.
class Form : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* submitButton MEMBER submitButton)
    Q_PROPERTY(QQmlListProperty<Quillby::FieldConfig> fieldConfigs READ FieldConfigList)

public:
    /// Throws, having raised and cleared nothing, when the fields pass but their names are not set and unique.
    void SubmitForm();
    void SetSubmitButton(Button* button);
    void AddFormField(AbstractFormField* field, bool clearOnSubmit);
    /// True: afterwards that entry is gone, whether or not there was one.
    bool RemoveFormField(const AbstractFormField* field);
    QList<AbstractFormField*> GetAllFields() const;
    AbstractFormField* GetField(const QString& name) const;
    void ResetFields();

    Event<const FormFields&> OnSubmitForm;

protected:
    void Awake() override;

private:
    QQmlListProperty<FieldConfig> FieldConfigList() { return {this, &fieldConfigs}; }
    FormFields FieldsByName() const;
    void ListenForEnter(AbstractFormField* field);
    void MoveOnFrom(AbstractFormField* field);

    QPointer<Button> submitButton;
    QList<FieldConfig*> fieldConfigs;
};

} // namespace Quillby
