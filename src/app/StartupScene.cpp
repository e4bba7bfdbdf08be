#include "app/StartupScene.h"

#include "app/DeveloperMenu.h"
#include "core/startup/Main.h"
#include "engine/device/AppFacts.h"

#include <QGuiApplication>

namespace Quillby {

void SetApplicationIdentity()
{
    QGuiApplication::setApplicationName("quillby");
    QGuiApplication::setApplicationDisplayName("Quillby");
    QGuiApplication::setApplicationVersion(QUILLBY_VERSION);
    QGuiApplication::setOrganizationDomain("quillby.example");
    // So that a desktop that goes by the window's app id finds the installed entry and its icon.
    QGuiApplication::setDesktopFileName(AppFacts::Identifier());
}

void CreateStartupScene()
{
    PlaceDeveloperMenu();
    Scene::CreateObject("Main")->AddComponent<Main>();
}

} // namespace Quillby
