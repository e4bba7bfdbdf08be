import QtQuick
import Quillby

// A burst of stars, for a right answer.
Particles {
    shape: Particles.Star
    colors: ["#ffd23f", "#fff0a8", "#ffb347"]
    count: 14; life: 0.9; size: 42; speed: 620; gravity: 160; drag: 3.5; spin: 200
}
