import QtQuick
import Quillby

// Glints that come and go over its area for as long as it shows.
Particles {
    shape: Particles.Glint
    colors: ["#ffffff", "#ffe680"]
    playOnShow: true
    count: 2; rate: 5; life: 1.1; size: 40; speed: 24; spin: 40; frameRate: 15
}
