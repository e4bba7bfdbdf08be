import QtQuick
import Quillby
import Quillby.Kit

SceneObject {
    anchors.fill: parent
    blocksInput: true

    StartingCourseSelectionView {
        questionText: question
        abcCopy: abc.copy
        mbmCopy: moonbeam.copy
        profileImage: avatar
        abcTick: abc.tick
        mbmTick: moonbeam.tick
        pickAbcButton: abc
        pickMbmButton: moonbeam
        continueButton: start
        closeButton: page.backButton
        addProfileButton: another
    }

    GrownUpPage {
        id: page

        title: Texts.get("StartingCourseSelectionView.Title")
        sheetWidth: 860
        spacing: 22

        SceneObject {
            id: header

            height: 110

            Picture { id: avatar; width: 110; height: 110 }
            Heading {
                id: question

                x: 134
                width: header.width - x
                height: 110
                size: 34
                minimumSize: 20
                horizontalAlignment: Qt.AlignLeft
                text: Texts.get("StartingCourseSelectionView.WhereToStart")
            }
        }
        LayoutGroup {
            id: courses

            spacing: 20

            CourseChoice {
                id: abc

                objectName: "PickAbcButton"
                width: (courses.width - 20) / 2
                sample: Texts.get("HomeView.AbcSample")
                title: Texts.get("StartingCourseSelectionView.PreReaderWorld")
                copy.text: Texts.get("StartingCourseSelectionView.PreReaderCopy")
            }
            CourseChoice {
                id: moonbeam

                objectName: "PickMbmButton"
                width: abc.width
                sample: Texts.get("HomeView.MoonbeamSample")
                title: Texts.get("StartingCourseSelectionView.MoonbeamWorld")
                copy.text: Texts.get("StartingCourseSelectionView.MoonbeamCopy")
            }
        }
        LayoutGroup {
            spacing: 20

            PillButton { id: another; objectName: "AddProfileButton"; width: abc.width; text: Texts.get("StartingCourseSelectionView.AddAnotherLearner") }
            PillButton { id: start; objectName: "ContinueButton"; width: abc.width; color: Theme.purple; text: Texts.get("StartingCourseSelectionView.StartLearningNow") }
        }
    }
}
