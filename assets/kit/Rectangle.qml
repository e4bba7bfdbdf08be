import QtQuick
import Quillby

// Takes the place of Qt's Rectangle in every template that imports the kit after QtQuick, so that corners are smooth.
SmoothRectangle {}
