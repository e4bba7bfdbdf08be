import Quillby.Kit
import "../toybox"

// The alphabet course's certificate, to look at again.
Toy {
    place: "garden"
    invitation: "Voice/certificate"

    Certificate { x: 132; y: 110 }
}
