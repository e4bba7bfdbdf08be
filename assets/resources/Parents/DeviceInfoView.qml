import QtQuick
import Quillby
import Quillby.Kit

GrownUpPage {
    id: root

    title: Texts.get("DeviceInfoView.Title")
    sheetWidth: 820

    DeviceInfoView {
        backButton: root.backButton
        copyButton: copy
        osText: system.valueLabel
        deviceModel: model.valueLabel
        deviceType: type.valueLabel
        appVersion: version.valueLabel
        userCode: code.valueLabel
        copiedCanvasGroup: copied
    }

    Fact { id: system; name: Texts.get("DeviceInfoView.OS") }
    Fact { id: model; name: Texts.get("DeviceInfoView.Model") }
    Fact { id: type; name: Texts.get("DeviceInfoView.Type") }
    Fact { id: version; name: Texts.get("DeviceInfoView.AppVer") }
    Fact { id: code; name: Texts.get("DeviceInfoView.UserCode") }
    CanvasGroup {
        id: copied

        height: 32
        opacity: 0

        BodyText { anchors.fill: parent; size: 23; color: Qt.darker(Theme.green, 1.6); text: Texts.get("DeviceInfoView.CopiedToClipboard") }
    }
    LayoutGroup { PillButton { id: copy; icon: "copy"; color: Theme.purple; text: Texts.get("DeviceInfoView.CopyDeviceSpec") } }
}
