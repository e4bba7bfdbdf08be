/*
 * Checks the text of the TextField on the same object against a pattern, a length range or another
 * field's text. The shared base looks that field up, and each rule adds its own Validate.
 */
#pragma once

// The rules that stand beside a TextField.

#include "toolkit/forms/AbstractValidator.h"
#include "toolkit/forms/TextField.h"

namespace Quillby {

class TextValidator : public AbstractValidator {
    Q_OBJECT
    QML_ANONYMOUS

public:
    TextField* GetTextField() const { return RequireSibling<TextField>(*this); }

protected:
    // The result is dropped: the call is made so that a missing TextField shows at wake-up and not
    // at the first validation.
    void Awake() override { GetTextField(); }
};

/// Passes a text in which the pattern finds a match anywhere.
class RegexValidator : public TextValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pattern MEMBER pattern)

public:
    bool Validate() const override;

private:
    QString pattern;
};

class TextLengthValidator : public TextValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int min MEMBER min)
    Q_PROPERTY(int max MEMBER max)

public:
    /// In UTF-16 code units, both limits included.
    static bool CheckStringLengthIsWithinRange(const QString& text, int min, int max)
    {
        // With min 2 and max 4, "abc" passes and "a" fails. A character outside the Basic
        // Multilingual Plane counts as two.
        return min <= text.size() && text.size() <= max;
    }

    bool Validate() const override { return CheckStringLengthIsWithinRange(GetTextField()->Text(), min, max); }

private:
    int min = 0;
    int max = std::numeric_limits<int>::max();
};

class TextMatchValidator : public TextValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::TextField* textFieldToMatch MEMBER textFieldToMatch REQUIRED)

public:
    // An exact comparison, case and spaces included; two empty fields match.
    bool Validate() const override { return GetTextField()->Text() == textFieldToMatch->Text(); }

private:
    TextField* textFieldToMatch = nullptr;
};

} // namespace Quillby
