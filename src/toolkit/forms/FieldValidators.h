#pragma once

// The rules for any field, for checkboxes and for dates. Those for texts are in TextValidators.h.

#include "toolkit/forms/AbstractValidator.h"
#include "toolkit/forms/CheckboxField.h"
#include "toolkit/forms/DateOfBirthDropdownField.h"

namespace Quillby {

class NullOrEmptyValidator : public AbstractValidator {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Validate() const override { return !FormField()->GetStringValue().isEmpty(); }
};

/// Refuses a value that is, as a whole, one of the listed words.
class BlackListValidator : public AbstractValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ignoreCase MEMBER ignoreCase)
    Q_PROPERTY(QStringList blackListedWords MEMBER blackListedWords)

public:
    static bool CheckIsBlackListed(const QStringList& words, const QString& word, bool ignoreCase);

    QStringList& BlackList() { return blackListedWords; }
    bool Validate() const override;

private:
    bool ignoreCase = true;
    QStringList blackListedWords;
};

class CheckboxValidator : public AbstractValidator {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void Awake() override { Checkbox(); }
    CheckboxField* Checkbox() const { return RequireSibling<CheckboxField>(*this); }
};

class CheckboxIsOnValidator : public CheckboxValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn MEMBER isOn)

public:
    bool Validate() const override { return Checkbox()->IsChecked() == isOn; }

private:
    bool isOn = false;
};

/// Passes a day that the calendar has.
class DateOfBirthValidator : public AbstractValidator {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Validate() const override { return DateOfBirthField()->Date().ToDate().isValid(); }

protected:
    void Awake() override { DateOfBirthField(); }

private:
    DateOfBirthDropdownField* DateOfBirthField() const { return RequireSibling<DateOfBirthDropdownField>(*this); }
};

} // namespace Quillby
