import QtQuick
import Quillby

// A small cloud, for what appears, vanishes or lands.
Particles {
    shape: Particles.Dot
    colors: ["#ffffff", "#f3eee6"]
    count: 10; life: 0.55; size: 76; speed: 380; gravity: -60; drag: 5
}
