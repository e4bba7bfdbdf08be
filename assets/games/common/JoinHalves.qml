import QtQuick
import Quillby

// The reward that sends the picked half into a HalfWord, and clears the other answers away.
InTurn {
    id: join

    required property HalfWord word
    readonly property HalfWordLoop graph: word.graph

    MoveTo { target: join.graph.picked; grip: join.graph.picked?.tile ?? null; destination: join.word.gap; seconds: 0.35 }
    PlaySound { sound: "Sounds/snap" }
    SetProperty { target: join.graph.picked; name: "visible"; value: false }
    SetProperty { target: join.graph.dealt; name: "shown"; value: false }
    SetVariable { variable: "joined"; value: true }
}
