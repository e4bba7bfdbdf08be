#include "app/StartupScene.h"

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
    Scene::CreateObject("Main")->AddComponent<Main>();
}

} // namespace Quillby
