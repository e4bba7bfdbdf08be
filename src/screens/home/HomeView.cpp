/*
 * Starts or stops the music when the screen comes to the front or is covered, which each update
 * reads from whether the profile button is reachable.
 */
#include "screens/home/HomeView.h"

#include "activities/framework/BackgroundMusic.h"
#include "core/config/AppUrlConfig.h"

namespace Quillby {

QString HomeView::LearningProgramUrl()
{
    return AppUrlConfig::Load().learningProgramUrl;
}

void HomeView::Update()
{
    if (isInFront == profileButton->IsReachable())
        return;
    isInFront = !isInFront;
    if (isInFront && BackgroundMusic::IsWanted())
        music->Play();
    else
        music->Stop();
    Q_EMIT isInFrontChanged();
}

} // namespace Quillby
