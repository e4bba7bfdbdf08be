/*
 * Turns facts into rows, one per fact, in Start. Each manifest is loaded on first request and then
 * kept, whether the page's own rows or the email page asks first; calling Initialize again
 * replaces it.
 */
#include "toolkit/debugmenu/info/InfoSubPages.h"

namespace Quillby {

void AbstractInfoSubPage::AddElement(const QString& title, const QString& value)
{
    // Goes before each row but the first, so three rows in an empty container get two.
    if (seperator && container->ChildCount() > 0)
        Utils::CloneSceneObject(seperator, container);
    const auto* element = SceneObjectExtensions::CreateChild<InfoElement>(container, elementTemplate);
    element->Title()->SetText(title);
    if (!value.isEmpty())
        element->Value()->SetText(value);
}

void AbstractInfoSubPage::Start()
{
    for (const InfoFact& fact : Facts())
        AddElement(fact.title, fact.value);
}

void CloudBuildInfoPage::Initialize()
{
    manifest = CloudBuildManifest::Load();
}

const CloudBuildManifest& CloudBuildInfoPage::BuildManifest()
{
    if (!manifest)
        Initialize();
    return *manifest;
}

void DeviceInfoPage::Initialize()
{
    manifest.emplace();
}

const DeviceInfoManifest& DeviceInfoPage::Manifest()
{
    if (!manifest)
        Initialize();
    return *manifest;
}

} // namespace Quillby
