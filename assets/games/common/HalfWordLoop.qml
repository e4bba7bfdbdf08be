import QtQuick
import Quillby

// The pick loop of the split-word games: one half of a word is shown, and the answers are candidates for the other.
PickLoop {
    id: graph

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
}
