import QtQuick
import Quillby

// What every game machine shares: the opening, the spoken introduction, the help button and the finale.
// A derived graph supplies two states: "Introduced", where play begins, and "Played", which follows each round of the
// loop. From those it goes to "Play" for another round, or to "Finale".
StateMachine {
    id: graph

    name: "game"

    required property AbstractActivity activity
    // The character, or characters, who greet the child, share each answer's fate and cheer at the end.
    property var hero

    // Actions of the scene's own: before a word is said, alongside the introduction, and alongside the closing line.
    property alias opening: openingActions.actions
    property alias introduction: introductionActions.actions
    property alias finale: finaleActions.actions

    property int wordsSize
    property int currentWordIndex
    property Button helpButton
    property var introductionAudio
    property var completeAudio
    property bool introduced

    MachineState { name: "Waiting"; transitions: ({ Initialize: "Open" }) }
    MachineState {
        name: "Open"; next: "Opened"
        Wait { seconds: 0.4 }
        InTurn { id: openingActions }
    }
    MachineState { name: "Opened"; next: "Introduce" }
    MachineState {
        name: "Introduce"; together: true; transitions: ({ Help: "Introduce" })
        AwaitTap { target: graph.helpButton; gate: false; answered: "Help" }
        InTurn {
            Trigger { target: graph.hero; name: "Wave" }
            Together {
                Say { clip: graph.introductionAudio }
                InTurn { id: introductionActions }
            }
            Wait { seconds: 0.3 }
            SetVariable { variable: "introduced"; value: true }
            SendEvent { event: "Introduced" }
        }
    }

    MachineState { name: "Play"; next: "Playing"; SendEvent { machine: "loop"; event: "Play" } }
    MachineState {
        name: "Playing"; transitions: ({ Help: "RelayHelp", RoundDone: "Played" })
        AwaitTap { target: graph.helpButton; gate: false; answered: "Help" }
    }
    MachineState { name: "RelayHelp"; next: "Playing"; SendEvent { machine: "loop"; event: "Help" } }

    MachineState {
        name: "Finale"; next: "Complete"; together: true
        Trigger { target: graph.hero; name: "Cheer" }
        Say { clip: graph.completeAudio }
        InTurn { id: finaleActions }
        Wait { seconds: 1.3 }
    }
    MachineState { name: "Complete"; CallMethod { target: graph.activity; method: "Complete" } }
}
