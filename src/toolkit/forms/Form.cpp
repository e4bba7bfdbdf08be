#include "toolkit/forms/Form.h"

#include "engine/ui/InputField.h"

namespace Quillby {

void Form::Awake()
{
    if (submitButton)
        SetSubmitButton(submitButton);
    for (AbstractFormField* field : GetAllFields())
        ListenForEnter(field);
}

void Form::SubmitForm()
{
    bool isValid = true;
    for (AbstractFormField* field : GetAllFields())
        isValid &= field->Validate();
    if (isValid && OnSubmitForm.HasSubscribers())
        OnSubmitForm.Raise(FieldsByName());
    for (const FieldConfig* config : QList(fieldConfigs)) {
        if (config->clearOnSubmit && config->field)
            config->field->Clear();
    }
}

void Form::SetSubmitButton(Button* button)
{
    if (!button)
        throw ArgumentNullException("button");
    if (submitButton)
        submitButton->OnClick.Unsubscribe(this);
    submitButton = button;
    button->OnClick.Subscribe(this, &Form::SubmitForm);
}

void Form::AddFormField(AbstractFormField* field, bool clearOnSubmit)
{
    auto* config = new FieldConfig(this);
    config->field = field;
    config->clearOnSubmit = clearOnSubmit;
    fieldConfigs << config;
    ListenForEnter(field);
}

bool Form::RemoveFormField(const AbstractFormField* field)
{
    const auto found =
        std::ranges::find_if(fieldConfigs, [&](const FieldConfig* config) { return config->field == field; });
    if (found != fieldConfigs.end())
        fieldConfigs.erase(found);
    return true;
}

QList<AbstractFormField*> Form::GetAllFields() const
{
    QList<AbstractFormField*> fields;
    for (const FieldConfig* config : fieldConfigs) {
        if (config->field)
            fields << config->field;
    }
    return fields;
}

AbstractFormField* Form::GetField(const QString& name) const
{
    const QList<AbstractFormField*> fields = GetAllFields();
    const auto found = std::ranges::find(fields, name, &AbstractFormField::FieldName);
    return found == fields.end() ? nullptr : *found;
}

void Form::ResetFields()
{
    for (AbstractFormField* field : GetAllFields())
        field->Reset();
}

FormFields Form::FieldsByName() const
{
    FormFields fields;
    for (AbstractFormField* field : GetAllFields()) {
        if (field->FieldName().isEmpty() || fields.contains(field->FieldName()))
            throw ArgumentException(
                Format("Every field of a form needs a name of its own, not '{0}'.", field->FieldName()));
        fields.insert(field->FieldName(), field);
    }
    return fields;
}

void Form::ListenForEnter(AbstractFormField* field)
{
    if (auto* input = field->Object()->GetComponent<InputField>()) {
        input->OnSubmit.Unsubscribe(this);
        input->OnSubmit.Subscribe(this, [this, field] { MoveOnFrom(field); });
    }
}

void Form::MoveOnFrom(AbstractFormField* field)
{
    const QList<AbstractFormField*> fields = GetAllFields();
    if (!fields.contains(field))
        return;
    const auto selectFirstEmpty = [](const QList<AbstractFormField*>& candidates) {
        for (const AbstractFormField* candidate : candidates) {
            auto* input = candidate->Object()->GetComponent<InputField>();
            if (input && input->Text().isEmpty() && input->ActiveInHierarchy()) {
                input->Select();
                return true;
            }
        }
        return false;
    };
    if (selectFirstEmpty(fields.sliced(fields.indexOf(field) + 1)))
        return;
    // A switched-off button waits for something, most often an earlier field left empty: Enter leads there.
    if (submitButton && !submitButton->CanInteract() && selectFirstEmpty(fields))
        return;
    submitButton ? submitButton->Click() : SubmitForm();
}

} // namespace Quillby
