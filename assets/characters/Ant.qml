import Quillby

// The ant, red or in the skin "brown" or "purple".
Character {
    source: "art/ant.svg"
    nearReach: 150
    farReach: -40
}
