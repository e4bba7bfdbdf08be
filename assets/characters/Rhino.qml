import Quillby

// The rhino.
Character {
    source: "art/rhino.svg"
    nearReach: -42
    farReach: -22
    stride: 14
}
