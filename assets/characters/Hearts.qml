import QtQuick
import Quillby

// A few hearts that float up.
Particles {
    shape: Particles.Heart
    colors: ["#ff6f91", "#ff9fbf"]
    count: 6; life: 1.4; size: 48; speed: 300; spread: 100; gravity: -90; drag: 2
}
