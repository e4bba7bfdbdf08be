import QtQuick
import Quillby

// A hat whose brim rests on the middle of its square.
Skeleton {
    // party, builder, crown, top, cowboy, sun, chef, cap, pirate or wizard.
    property string kind

    source: kind ? Qt.resolvedUrl("art/hats.svg") : ""
    skin: kind
}
