#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// How the things that cover a screen are stacked. A screen's own layers stay below all of them.
namespace Quillby::SortingOrders {
Q_NAMESPACE
QML_ELEMENT

enum Order {
    IntroVideo = 28000,
    LoadingScreen = 29000,
    Dialog = 30000,
    /// Above the dialogs, whose links open it.
    ParentalGate = 30500,
    InputBlocker = 31000,
    StartUp = 32000,
};
Q_ENUM_NS(Order)

} // namespace Quillby::SortingOrders
