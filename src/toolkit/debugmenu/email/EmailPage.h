#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "toolkit/debugmenu/AbstractDebugMenuTabPage.h"
#include "toolkit/debugmenu/info/InfoSubPages.h"

namespace Quillby {

/// Composes a report between the facts of the build and of the device, and hands it to the mail client.
class EmailPage : public AbstractDebugMenuTabPage {
    Q_OBJECT
    QML_ELEMENT
    /// The resource path of a JSON object whose "emails" lists the recipients to choose from.
    Q_PROPERTY(QString emailAddressesJson MEMBER emailAddressesJson REQUIRED)
    Q_PROPERTY(Quillby::CloudBuildInfoPage* cloudBuildInfoPage MEMBER cloudBuildInfoPage REQUIRED)
    Q_PROPERTY(Quillby::DeviceInfoPage* deviceInfoPage MEMBER deviceInfoPage REQUIRED)
    Q_PROPERTY(Quillby::Button* sendEmailButton MEMBER sendEmailButton REQUIRED)
    Q_PROPERTY(Quillby::Dropdown* emailDropdown MEMBER emailDropdown REQUIRED)
    Q_PROPERTY(Quillby::InputField* subjectText MEMBER subjectText REQUIRED)
    Q_PROPERTY(Quillby::Label* bodyText MEMBER bodyText REQUIRED)

public:
    static constexpr auto SEPERATOR = "----------------------------------";

    void Show(const QString& subject, const QString& body, Callback<> onBackPressed);

protected:
    void Awake() override;

private:
    void Send();

    QString emailAddressesJson;
    CloudBuildInfoPage* cloudBuildInfoPage = nullptr;
    DeviceInfoPage* deviceInfoPage = nullptr;
    Button* sendEmailButton = nullptr;
    Dropdown* emailDropdown = nullptr;
    InputField* subjectText = nullptr;
    Label* bodyText = nullptr;
    Callback<> onBack;
};

} // namespace Quillby
