#include "words/Dictionary.h"

#include "base/Files.h"
#include "base/Packages.h"

#include <QHash>

namespace Quillby::Dictionary {

namespace {

/// The package is a script with one line for each entry:   "word": "PHONES",
class Entries {
public:
    Entries()
    {
        for (qsizetype line = text.indexOf("\n  \""); line >= 0; line = text.indexOf("\n  \"", line + 1)) {
            const qsizetype word = line + 4;
            const qsizetype wordEnd = text.indexOf('"', word);
            phonesStart.insert(QByteArrayView(text).sliced(word, wordEnd - word), wordEnd + 4);
        }
    }

    QString Find(const QString& key) const
    {
        const qsizetype start = phonesStart.value(key.toUtf8(), -1);
        return start < 0 ? QString() : QString::fromLatin1(text.sliced(start, text.indexOf('"', start) - start));
    }

private:
    const QByteArray text = Files::Read(Packages::Npm("cmu-pronouncing-dictionary/index.js"));
    QHash<QByteArrayView, qsizetype> phonesStart;
};

} // namespace

std::vector<QStringList> Pronunciations(const QString& word)
{
    static const Entries entries;
    std::vector<QStringList> found;
    for (const char* variant : {"", "(1)", "(2)"}) {
        if (const QString phones = entries.Find(word + variant); !phones.isEmpty())
            found.push_back(phones.section('#', 0, 0).toLower().split(' ', Qt::SkipEmptyParts));
    }
    return found;
}

} // namespace Quillby::Dictionary
