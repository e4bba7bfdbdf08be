import QtQuick
import Quillby
import Quillby.Kit

DebugPage {
    id: root

    required property InformationPageView information
    readonly property alias page: page

    tools: DebugButton { id: send; text: "Send" }

    EmailPage {
        id: page

        backButton: root.backButton
        emailAddressesJson: "DebugMenu/EmailAddresses"
        cloudBuildInfoPage: root.information.buildInfo
        deviceInfoPage: root.information.deviceInfo
        sendEmailButton: send
        emailDropdown: recipient
        subjectText: subject
        bodyText: report
    }

    ScrollPane {
        anchors.fill: root.body

        Select { id: recipient }
        FormInput { id: subject; caption: "Subject" }
        DebugText { id: report; size: 16 }
    }
}
