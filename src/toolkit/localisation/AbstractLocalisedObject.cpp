/*
 * Fills a component at Awake and again whenever the Localiser announces a new locale. Each refresh
 * takes a key and parameters from GetActiveOption, looks up the text, formats it and hands it to
 * the subclass's HandleLocaleChanged.
 */
#include "toolkit/localisation/AbstractLocalisedObject.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/localisation/Localiser.h"

#include <fmt/args.h>

namespace Quillby {

void AbstractLocalisedObject::Awake()
{
    Localiser::OnLocaleChanged().Subscribe(this, &AbstractLocalisedObject::Refresh);
    Refresh();
}

void AbstractLocalisedObject::Refresh()
{
    if (!Localiser::Initialised()) {
        Log::Warning("Cannot localise, the localiser is not initialised!");
        return;
    }
    const Option option = GetActiveOption();
    auto text = Localiser::GetLocalisedString(option.localisedValue.LocalisationKey());
    // Without parameters the text skips formatting, so braces in it stay as written.
    if (text && !option.formatParameters.isEmpty())
        text = Formatted(*text, option.formatParameters);
    HandleLocaleChanged(text);
}

QString AbstractLocalisedObject::Formatted(const QString& text, const QStringList& parameters) const
{
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const QString& parameter : parameters)
        arguments.push_back(parameter.toStdString());
    // With "3" and "10", "{0} of {1}" gives "3 of 10"; a malformed pattern or a missing argument
    // shows the raw text instead.
    try {
        return QString::fromStdString(fmt::vformat(text.toStdString(), arguments));
    } catch (const fmt::format_error& error) {
        Log::Error("FormatException thrown by {}: {}", Object()->Name(), error.what());
        return text;
    }
}

} // namespace Quillby
