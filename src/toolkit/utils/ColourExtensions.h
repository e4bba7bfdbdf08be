#pragma once

// How well words in one colour stand out on another, measured as the web's accessibility guidelines do.

#include <QColor>

namespace Quillby::ColourExtensions {

/// The least contrast for words.
inline constexpr double READABLE = 4.5;

/// From 1, for two equal colours, to 21, for black on white. Either may be the words.
double Contrast(const QColor& one, const QColor& other);
/// `colour` itself when words in it are readable on the light `background`, or else the same hue darkened until they
/// are.
QColor Readable(const QColor& colour, const QColor& background);

} // namespace Quillby::ColourExtensions
