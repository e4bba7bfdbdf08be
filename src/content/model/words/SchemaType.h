#pragma once

#include <QObject>

namespace Quillby {

namespace SchemaEnum {
Q_NAMESPACE

/// The ways in which a word is split into parts.
enum class SchemaType {
    FirstLetter = 0,   ///< The first letter and the rest.
    Letters = 1,       ///< One part a letter or letter group.
    Tumbler = 2,       ///< One part a reel.
    Split = 3,         ///< Onset and rime.
    BridgeBuilder = 4, ///< The draggable part, then the rest.
    FullWord = 5,      ///< No parts.
    Seesaw = 6,        ///< The parts shown on a seesaw.
};
Q_ENUM_NS(SchemaType)

} // namespace SchemaEnum

using SchemaEnum::SchemaType;

} // namespace Quillby
