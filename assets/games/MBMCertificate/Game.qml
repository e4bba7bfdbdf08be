import Quillby.Kit
import "../toybox"

// The reading course's certificate, to look at again.
Toy {
    place: "meadow"
    invitation: "Voice/certificate"

    Certificate { x: 132; y: 110; reading: true }
}
