import QtQuick
import Quillby

// Drops thrown up; with other colours, juice or crumbs.
Particles {
    shape: Particles.Dot
    colors: ["#8ad0f7", "#d5efff", "#5cb4ea"]
    count: 16; life: 0.8; size: 22; speed: 640; spread: 100; gravity: 1700
}
