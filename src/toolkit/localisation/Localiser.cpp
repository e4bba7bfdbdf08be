/*
 * Holds the current culture, its table and a map from each served culture to the path of its
 * table. Initialise reads every table in a folder to fill the map but keeps only the one that
 * serves the current culture. SwitchCulture later loads another from its mapped path and raises
 * OnLocaleChanged, upon which the localised components look up their texts again.
 */
#include "toolkit/localisation/Localiser.h"

#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "toolkit/localisation/LocalisationTable.h"

#include <QLocale>

namespace Quillby::Localiser {
namespace {

QString defaultCulture = "en-US";
QString currentLocale;
QHash<QString, QString> validTablePaths;
std::optional<LocalisationTable> currentLocalisationTable;

/// The canonical form of a language ("en") or of a language in a territory ("en-US"), whatever its case.
QString NameToCultureInfo(const QString& name)
{
    // "en-us" becomes "en-US" and matches whole. For "en", QLocale adds a territory, so only the
    // language part of its name matches.
    const QString territoryName = QLocale(name).name().replace('_', '-');
    for (const QString& canonical : {territoryName, territoryName.section('-', 0, 0)}) {
        // QLocale falls back to "C" for a name it does not know, so "C" counts as invalid.
        if (canonical != "C" && canonical.compare(name, Qt::CaseInsensitive) == 0)
            return canonical;
    }
    Log::Error("Invalid culture name: " + name);
    return defaultCulture;
}

std::optional<LocalisationTable> LoadLocalisationTable(const QString& tablePath)
{
    const QJsonDocument stored = Resources::LoadJson(tablePath);
    return stored.isObject() ? std::optional(LocalisationTable::FromJson(stored.object())) : std::nullopt;
}

/// True when the table serves the current culture and has become the current table.
bool Register(const QString& tablePath)
{
    const auto table = LoadLocalisationTable(tablePath);
    if (!table || table->SupportedLocales().isEmpty()) {
        Log::Warning(
            "Did not initialise localisation table '{0}' as it has no supported locales so would never be used.",
            tablePath.section('/', -1));
        return false;
    }
    bool isCurrent = false;
    for (const QString& locale : table->SupportedLocales()) {
        // The first table to claim a locale keeps it; a later one is skipped for that locale but
        // may still serve its others.
        if (validTablePaths.contains(locale)) {
            Log::Warning("Localisation table contains locale '{0}' which has already been added!", locale);
            continue;
        }
        validTablePaths.insert(locale, tablePath);
        // An exact comparison, so a table must list its locales in canonical form to be found.
        if (locale == currentLocale) {
            currentLocalisationTable = table;
            isCurrent = true;
        }
    }
    return isCurrent;
}

} // namespace

bool Initialise(const QString& path, const QString& cultureName)
{
    currentLocale = NameToCultureInfo(cultureName);
    validTablePaths.clear();

    const QStringList tablePaths = Resources::List(path);
    if (tablePaths.isEmpty())
        throw ArgumentException(Format("No localisation tables found at path: {0}", path));
    // A table kept from an earlier initialisation does not serve a culture that no table here serves.
    bool hasCurrentTable = false;
    // The compound assignment does not short-circuit: tables after the current one must be
    // registered too, or SwitchCulture could not find them.
    for (const QString& tablePath : tablePaths)
        hasCurrentTable |= Register(tablePath);

    if (!hasCurrentTable) {
        Log::Warning("Error: unsupported locale: {0}, switching to {1}", currentLocale, defaultCulture);
        RevertToDefaultCulture();
    }
    return Initialised();
}

bool Initialised()
{
    return currentLocalisationTable.has_value();
}

bool SwitchCulture(const QString& culture)
{
    // Loads into a local first, so that a failed load leaves the current table in use.
    auto table = validTablePaths.contains(culture) ? LoadLocalisationTable(validTablePaths[culture]) : std::nullopt;
    if (!table) {
        Log::Warning("Error loading localisation table for locale: {0}", culture);
        return false;
    }
    currentLocale = culture;
    currentLocalisationTable = std::move(table);
    // Raised last, because listeners fetch their texts during the call and must find the new table
    // in place.
    OnLocaleChanged().Raise();
    return true;
}

bool OverrideDefaultCulture(const QString& culture)
{
    // "en-gb" is refused because its canonical form "en-GB" differs from it. An accepted name
    // changes only the fallback, not the current culture.
    if (NameToCultureInfo(culture) != culture) {
        Log::Warning("Invalid default culture name: " + culture);
        return false;
    }
    defaultCulture = culture;
    return true;
}

bool RevertToDefaultCulture()
{
    return SwitchCulture(defaultCulture);
}

QString DefaultCulture()
{
    return defaultCulture;
}

QString CurrentLocale()
{
    return currentLocale;
}

Event<>& OnLocaleChanged()
{
    static Event<> event;
    return event;
}

std::optional<QString> GetLocalisedString(qint32 key)
{
    if (!currentLocalisationTable)
        throw InvalidOperationException("Localiser not initialised");
    // Checked first because GetString throws for an absent key, while here absence is an ordinary
    // result.
    if (!currentLocalisationTable->Contains(key))
        return std::nullopt;
    return currentLocalisationTable->GetString(key);
}

} // namespace Quillby::Localiser
