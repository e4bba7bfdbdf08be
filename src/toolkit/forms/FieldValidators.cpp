#include "toolkit/forms/FieldValidators.h"

namespace Quillby {

bool BlackListValidator::CheckIsBlackListed(const QStringList& words, const QString& word, bool ignoreCase)
{
    // An accent is the same whether it is part of its letter or follows it.
    const auto comparable = [ignoreCase](const QString& text) {
        return (ignoreCase ? QLocale().toLower(text) : text).normalized(QString::NormalizationForm_C);
    };
    return std::ranges::find(words, comparable(word), comparable) != words.end();
}

bool BlackListValidator::Validate() const
{
    return !CheckIsBlackListed(blackListedWords, FormField()->GetStringValue(), ignoreCase);
}

} // namespace Quillby
