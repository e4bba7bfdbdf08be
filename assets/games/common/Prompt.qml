import QtQuick
import Quillby

// Says what to look for, and says it again when the child asks for help or has been still for a while. It never
// finishes: run it together with the action that awaits the answer.
InTurn {
    id: prompt

    // A clip, or an array of clips.
    property var clip
    // Said once, first.
    property var preface

    Say { clip: prompt.preface }
    Repeat {
        Say { clip: prompt.clip }
        AwaitEvent { event: "Help"; timeout: 15 }
    }
}
