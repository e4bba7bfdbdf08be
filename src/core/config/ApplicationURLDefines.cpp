/*
 * Composes the support mail's body as plain text and escapes it in one pass at the end.
 */
#include "core/config/ApplicationURLDefines.h"

#include "engine/device/AppFacts.h"
#include "engine/device/DeviceFacts.h"

#include <QUrl>

namespace Quillby::ApplicationURLDefines {

QString SanitiseURLString(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        // Tested before the control characters, to which a line feed also belongs; otherwise it
        // would become %0A alone. "a b&c" followed by a line feed gives "a%20b%26c%0D%0A". Because
        // % is escaped too, text that is already escaped would be escaped twice: "%20" becomes
        // "%2520".
        if (character == '\n')
            escaped += "%0D%0A";
        else if (QStringView(u" &#%?").contains(character) || character.category() == QChar::Other_Control)
            escaped += QUrl::toPercentEncoding(character);
        else
            escaped += character;
    }
    return escaped;
}

QString DeviceReport(const std::optional<QString>& userCode)
{
    QString report = "Please write your message below:\n\n\n\nHere is some information about my device:";
    report += "\nOperating System: " + DeviceFacts::OperatingSystem();
    report += " \nDevice Model: " + DeviceFacts::DeviceModel();
    report += " \nDevice Type: " + DeviceFacts::DeviceTypeName();
    report += " \nApp version: " + AppFacts::Version();
    // Without a user code the whole line is left out.
    if (userCode)
        report += " \nUser Code: " + *userCode;
    return SanitiseURLString(report);
}

} // namespace Quillby::ApplicationURLDefines
