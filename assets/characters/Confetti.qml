import QtQuick
import Quillby

// A burst of paper that flutters down.
Particles {
    shape: Particles.Paper
    colors: ["#e875b0", "#4299cf", "#f5d145", "#f57d45", "#87b561", "#8a73ab"]
    count: 60; life: 2.4; size: 24; speed: 1100; spread: 110; gravity: 760; drag: 2.2; spin: 420
}
