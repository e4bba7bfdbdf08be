import Quillby

// A filled circle that stays smooth when it is scaled, as a rounded rectangle does not on the software renderer.
Picture {
    height: width
    source: "art/disc.svg"
}
