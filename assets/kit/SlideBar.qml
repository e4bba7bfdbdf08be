import QtQuick
import Quillby

Slider {
    id: root

    implicitWidth: 360
    implicitHeight: Theme.controlHeight
    inset: 22

    SliderTrack { slider: root }
}
