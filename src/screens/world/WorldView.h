/*
 * Gives the code that runs a map typed access to the parts its QML template assigns, and lets it
 * add pages. The template writes through the MEMBER properties straight into the private fields,
 * which the getters hand out. CreatePage parents its pages to pageRow and sizes them from
 * scrollBehaviour's viewport, so both must be set before it is called.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "screens/rewards/RewardCertificateView.h"
#include "screens/world/WorldLayers.h"
#include "screens/world/scroller/WorldProgressBarBehaviour.h"
#include "screens/world/scroller/WorldScrollBehaviour.h"

namespace Quillby {

class CoursePageView;

/// A course's map. Every button and the certificate are optional.
class WorldView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton)
    Q_PROPERTY(Quillby::Button* logoutButton MEMBER logoutButton)
    Q_PROPERTY(Quillby::Button* parentsAreaButton MEMBER parentsAreaButton)
    Q_PROPERTY(Quillby::Button* courseVideoButton MEMBER courseVideoButton)
    Q_PROPERTY(Quillby::Button* nextWorldButton MEMBER nextWorldButton)
    Q_PROPERTY(Quillby::Button* previousWorldButton MEMBER previousWorldButton)
    Q_PROPERTY(Quillby::WorldScrollBehaviour* scrollBehaviour MEMBER scrollBehaviour REQUIRED)
    Q_PROPERTY(Quillby::WorldProgressBarBehaviour* progressBarBehaviour MEMBER progressBarBehaviour REQUIRED)
    /// Lays out the pages inside the scroller's contents.
    Q_PROPERTY(QQuickItem* pageRow MEMBER pageRow REQUIRED)
    Q_PROPERTY(Quillby::RewardCertificateView* gradeCertificate MEMBER gradeCertificate)
    Q_PROPERTY(QUrl certificateRewardVO MEMBER certificateRewardVO)
    Q_PROPERTY(QUrl logoutVO MEMBER logoutVO)

public:
    using Behaviour::Behaviour;

    // Null when the template leaves the button out, so callers have to check; the same holds for
    // the five button getters below.
    Button* BackButton() const { return backButton; }
    Button* LogoutButton() const { return logoutButton; }
    Button* ParentsAreaButton() const { return parentsAreaButton; }
    Button* CourseVideoButton() const { return courseVideoButton; }
    Button* NextWorldButton() const { return nextWorldButton; }
    Button* PreviousWorldButton() const { return previousWorldButton; }
    WorldScrollBehaviour* ScrollBehaviour() const { return scrollBehaviour; }
    WorldProgressBarBehaviour* ProgressBarBehaviour() const { return progressBarBehaviour; }
    /// Those of every layer in the template.
    QList<WorldParallaxBehaviour*> ParallaxBehaviours() const;
    // Null in a template without a certificate.
    RewardCertificateView* GradeCertificate() const { return gradeCertificate; }
    // The field is a QUrl so that QML can assign it; the conversion to AudioClip happens on each
    // call.
    AudioClip CertificateRewardVO() const { return certificateRewardVO; }
    AudioClip LogoutVO() const { return logoutVO; }

    /// Appends a page from the template at that resource path. It keeps the size of the scroller's viewport.
    CoursePageView* CreatePage(const QString& pagePath);

private:
    // Copies the viewport's current size to the page, at creation and again on each change of
    // width or height.
    void ResizePage(const CoursePageView& page) const;

    Button* backButton = nullptr;
    Button* logoutButton = nullptr;
    Button* parentsAreaButton = nullptr;
    Button* courseVideoButton = nullptr;
    Button* nextWorldButton = nullptr;
    Button* previousWorldButton = nullptr;
    // REQUIRED makes QML reject a template that leaves out this, the progress bar or the page row,
    // so CreatePage uses them without a null check.
    WorldScrollBehaviour* scrollBehaviour = nullptr;
    WorldProgressBarBehaviour* progressBarBehaviour = nullptr;
    QQuickItem* pageRow = nullptr;
    RewardCertificateView* gradeCertificate = nullptr;
    QUrl certificateRewardVO;
    QUrl logoutVO;
};

} // namespace Quillby
