/*
 * Builds the paths of installed fonts, sounds and tools, without checking that they exist.
 */
#include "base/Packages.h"

namespace Quillby::Packages {

QString Npm(const QString& path)
{
    return QUILLBY_NODE_MODULES "/" + path;
}

QString ReadingFont(const QString& weight)
{
    return "/usr/share/fonts/truetype/andika/Andika-" + weight + ".ttf";
}

QString HeadingFont(const QString& weight)
{
    // Both places take the weight: "400Regular" gives "400Regular/Fredoka_400Regular.ttf".
    return Npm(QString("@expo-google-fonts/fredoka/%1/Fredoka_%1.ttf").arg(weight));
}

QString SoundFont()
{
    return "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
}

QString ResourceCompiler()
{
    return QUILLBY_RCC;
}

} // namespace Quillby::Packages
