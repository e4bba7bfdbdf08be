import QtQuick
import Quillby
import Quillby.Kit

DebugPage {
    id: root

    readonly property alias page: page
    readonly property alias buildInfo: buildInfo
    readonly property alias deviceInfo: deviceInfo

    tools: [
        DebugButton { id: build; text: "Build"; marksCurrent: true },
        DebugButton { id: device; text: "Device"; marksCurrent: true }
    ]

    InformationPage {
        id: page

        buttonText: "Information"
        backButton: root.backButton
        buildInfoButton: build
        deviceInfoButton: device
        buildInfoPage: buildInfo
        deviceInfoPage: deviceInfo
    }

    DebugList {
        id: buildList

        anchors.fill: root.body

        CloudBuildInfoPage { id: buildInfo; container: buildList.column; elementTemplate: element; seperator: rule }
    }

    DebugList {
        id: deviceList

        anchors.fill: root.body

        DeviceInfoPage { id: deviceInfo; container: deviceList.column; elementTemplate: element; seperator: rule }
    }

    Component {
        id: element

        DebugRow {
            id: row

            InfoElement { title: row.nameLabel; value: row.valueLabel }
        }
    }

    Component {
        id: rule

        Block { height: 1; color: Theme.line }
    }
}
