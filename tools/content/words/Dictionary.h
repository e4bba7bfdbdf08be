#pragma once

#include <QStringList>
#include <vector>

/// The installed pronouncing dictionary of US English.
namespace Quillby::Dictionary {

/// The ways to say a lower-case word, the most usual first. Empty for a word that it lacks.
std::vector<QStringList> Pronunciations(const QString& word);

} // namespace Quillby::Dictionary
