import QtQuick
import "../SplitUnscrambleGiraffeNeckActivity" as GiraffeNeck

// The giraffe's tree of word endings, by the pond in the morning.
GiraffeNeck.Game {
    flipped: true
    place: "pond"
    mood: "morning"
    tune: "pond"
}
