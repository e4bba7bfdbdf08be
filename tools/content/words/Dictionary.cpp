#include "words/Dictionary.h"

#include "base/Files.h"
#include "base/Packages.h"

#include <QHash>
#include <QRegularExpression>

namespace Quillby::Dictionary {

namespace {

/// The package is a script with one line for each way to say a word, in alphabetical order:
///   "read": "R EH1 D",
///   "read(1)": "R IY1 D",
const QByteArray LINE_START = "\n  \"";
constexpr qsizetype LONGEST_ENTRY = 400;

/// The text from the word's line on. Indexing all 135,000 lines would take longer than these searches do.
QString EntryOf(const QByteArray& word)
{
    static const QByteArray text = Files::Read(Packages::Npm("cmu-pronouncing-dictionary/index.js"));
    static QHash<QByteArray, qsizetype> sections;
    const QByteArray section = word.left(1);
    if (!sections.contains(section))
        sections[section] = std::max<qsizetype>(0, text.indexOf(LINE_START + section));
    const qsizetype start = text.indexOf(LINE_START + word + '"', sections[section]);
    return start < 0 ? QString() : QString::fromLatin1(text.mid(start, LONGEST_ENTRY));
}

} // namespace

std::vector<QStringList> Pronunciations(const QString& word)
{
    static const QRegularExpression LINE(R"re("([^"(]+)(?:\(\d\))?": "([^"#]+)["#])re");
    std::vector<QStringList> found;
    for (const QRegularExpressionMatch& line : LINE.globalMatch(EntryOf(word.toUtf8()))) {
        if (line.captured(1) == word)
            found.push_back(line.captured(2).toLower().split(' ', Qt::SkipEmptyParts));
    }
    return found;
}

} // namespace Quillby::Dictionary
