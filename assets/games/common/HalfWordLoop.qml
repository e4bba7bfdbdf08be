import QtQuick
import Quillby

// The pick loop of the split-word games: one half of a word is shown, and the answers are candidates for the other.
PickLoop {
    id: graph

    // Where the right half goes.
    required property Item gap
    // Asks for the second half in place of the first.
    property bool flipped: false

    property string prefixWord
    property var prefixWordAudio
    property string suffixWord
    property var suffixWordAudio
    readonly property string given: flipped ? prefixWord : suffixWord
    // The halves are together, until the next round is dealt.
    property bool joined

    wanted: flipped ? suffixWord : prefixWord
    rightSpeech: [prefixWordAudio, suffixWordAudio, correctWordAudio]
    beforeRound: SetVariable { variable: "joined"; value: false }
    reward: [
        MoveTo { target: graph.picked; grip: graph.picked?.tile ?? null; destination: graph.gap; seconds: 0.35 },
        PlaySound { sound: "Sounds/snap" },
        SetProperty { target: graph.picked; name: "visible"; value: false },
        SetProperty { target: graph.dealt; name: "shown"; value: false },
        SetVariable { variable: "joined"; value: true }
    ]
}
