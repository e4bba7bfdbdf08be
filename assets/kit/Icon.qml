import QtQuick
import Quillby

Picture {
    // One of assets/pictures/icons.yaml.
    property string name
    property real size: 40

    width: size
    height: size
    source: Assets.url(name ? "Icons/" + name : "")
}
