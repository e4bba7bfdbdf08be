import Quillby

// The meerkat.
Character {
    source: "art/meerkat.svg"
    nearReach: 135
    farReach: -135
    stride: 14
}
