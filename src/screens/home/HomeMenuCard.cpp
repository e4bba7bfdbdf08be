/*
 * Resolves a card's course names against the catalogue, opens its link behind the parental gate
 * and brings its animator back to rest.
 */
#include "screens/home/HomeMenuCard.h"

#include "content/ContentManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/base/Log.h"
#include "engine/device/UrlOpener.h"

namespace Quillby {

std::vector<std::shared_ptr<CourseDefinition>> HomeMenuCard::CourseDefinitions() const
{
    // The result keeps the order of `courses`. A name that the catalogue lacks is dropped, so the
    // result can be shorter or empty.
    const auto& catalogue = Singleton::Get().Content().CourseDefinitions();
    std::vector<std::shared_ptr<CourseDefinition>> found;
    for (const QString& name : courses) {
        if (const auto course = std::ranges::find(catalogue, name, &CourseDefinition::name); course != catalogue.end())
            found.push_back(*course);
    }
    return found;
}

void HomeMenuCard::HandleOpenURL() const
{
    if (openURL.isEmpty())
        Log::Error("HomeMenuCard: {0} has no address to open.", Object()->Name());
    else
        Singleton::Get().Router().OpenParentalGate([url = openURL] { UrlOpener::Open(url); });
}

void HomeMenuCard::ReturnToIdle() const
{
    // Cleared first, so that a trigger still pending cannot restart the animation from "Idle".
    animator->ResetTrigger("Play");
    animator->Play("Idle");
}

} // namespace Quillby
