import QtQuick
import Quillby
import Quillby.Kit

GrownUpPage {
    id: root

    sheetWidth: 1060
    pane.padding: 22

    LearnerProgressView {
        profileTitle: root.titleLabel
        avatar: avatar
        abcProgressView: alphabet.view
        mbmProgressView: reading.view
        zelProgressView: spelling.view
        backButton: root.backButton
        aboutButton: about
        resetAllButton: reset
    }

    LayoutGroup {
        id: report

        flow: root.portrait ? LayoutGroup.Vertical : LayoutGroup.Horizontal
        spacing: 20

        Picture { id: avatar; width: 160; height: 160 }
        LayoutGroup {
            width: root.portrait ? report.width : report.width - avatar.width - report.spacing
            flow: LayoutGroup.Vertical
            stretch: true
            spacing: 12

            CourseProgress { id: alphabet; title: Texts.get("LearnerProgressView.AbcTitle") }
            CourseProgress { id: reading; title: Texts.get("LearnerProgressView.MbmTitle") }
            CourseProgress { id: spelling; title: Texts.get("LearnerProgressView.ZelTitle") }
        }
    }
    LayoutGroup {
        spacing: Theme.gap
        alignment: root.portrait ? Qt.AlignHCenter : Qt.AlignRight

        QuietButton { id: about; icon: "external-link"; text: Texts.get("LearnerProgressView.AboutButton") }
        QuietButton { id: reset; icon: "replay"; color: Theme.error; text: Texts.get("LearnerProgressView.ResetProgressButton") }
    }
}
