#include "app/StartupScene.h"

#include "app/DeveloperMenu.h"
#include "core/startup/Main.h"

#include <QGuiApplication>

namespace Quillby {

void SetApplicationIdentity()
{
    QGuiApplication::setApplicationName("quillby");
    QGuiApplication::setApplicationDisplayName("Quillby");
    QGuiApplication::setApplicationVersion(QUILLBY_VERSION);
    QGuiApplication::setOrganizationDomain("quillby.example");
}

void CreateStartupScene()
{
    PlaceDeveloperMenu();
    Scene::CreateObject("Main")->AddComponent<Main>();
}

} // namespace Quillby
