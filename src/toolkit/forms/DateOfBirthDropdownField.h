#pragma once

#include "engine/ui/Dropdown.h"
#include "toolkit/forms/AbstractFormField.h"
#include "toolkit/forms/DateOfBirth.h"

namespace Quillby {

/// A DateOfBirth from three dropdowns, which it fills. The day list follows the length of the chosen month.
class DateOfBirthDropdownField : public AbstractFormField {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Dropdown* dayDropdown MEMBER dayDropdown REQUIRED)
    Q_PROPERTY(Quillby::Dropdown* monthDropdown MEMBER monthDropdown REQUIRED)
    Q_PROPERTY(Quillby::Dropdown* yearDropdown MEMBER yearDropdown REQUIRED)
    /// For the caption of a dropdown that has been changed.
    Q_PROPERTY(QColor changedColor MEMBER onValueChangedColor)

public:
    DateOfBirth Date() const;
    QVariant GetValue() const override { return QVariant::fromValue(Date()); }
    QString GetStringValue() const override { return Date().ToDate().toString(Qt::ISODate); }

protected:
    void Awake() override;
    void SetDefaultValue() override;

private:
    void UpdateDays();

    Dropdown* dayDropdown = nullptr;
    Dropdown* monthDropdown = nullptr;
    Dropdown* yearDropdown = nullptr;
    QColor onValueChangedColor = Qt::black;
    QColor originalCaptionColor;
    int currentYear = 0;
    int defaultDay = 0;
    int defaultMonth = 0;
    int defaultYear = 0;
};

} // namespace Quillby
