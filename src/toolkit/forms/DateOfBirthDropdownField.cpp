#include "toolkit/forms/DateOfBirthDropdownField.h"

namespace Quillby {
namespace {

QStringList AsTexts(const QList<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts;
}

} // namespace

void DateOfBirthDropdownField::Awake()
{
    AbstractFormField::Awake();
    originalCaptionColor = dayDropdown->CaptionText()->Color();
    defaultDay = dayDropdown->Value();
    defaultMonth = monthDropdown->Value();
    defaultYear = yearDropdown->Value();

    for (Dropdown* dropdown : {dayDropdown, monthDropdown, yearDropdown}) {
        dropdown->OnValueChanged.Subscribe(this, [this, dropdown] {
            dropdown->CaptionText()->SetColor(onValueChangedColor);
            UpdateDays();
        });
    }
    monthDropdown->AddOptions(DateOfBirthUtils::Months());
    dayDropdown->AddOptions(AsTexts(DateOfBirthUtils::Days()));
    yearDropdown->AddOptions(AsTexts(DateOfBirthUtils::Years()));
    // Taken from the list, so that the two agree when the app has run into a new year.
    currentYear = DateOfBirthUtils::Years().first();
    UpdateDays();
}

DateOfBirth DateOfBirthDropdownField::Date() const
{
    return {.year = currentYear - yearDropdown->Value(),
            .month = monthDropdown->Value() + 1,
            .day = dayDropdown->Value() + 1};
}

void DateOfBirthDropdownField::SetDefaultValue()
{
    // The day comes last, once its list is long enough for it.
    yearDropdown->SetValue(defaultYear);
    monthDropdown->SetValue(defaultMonth);
    dayDropdown->SetValue(defaultDay);
}

void DateOfBirthDropdownField::UpdateDays()
{
    const DateOfBirth date = Date();
    const int length = QDate(date.year, date.month, 1).daysInMonth();
    if (dayDropdown->Options().size() == length)
        return;
    dayDropdown->SetOptionTexts(AsTexts(DateOfBirthUtils::Days().first(length)));
    if (date.day > length) {
        dayDropdown->SetValue(0);
        dayDropdown->CaptionText()->SetColor(originalCaptionColor);
    }
}

} // namespace Quillby
