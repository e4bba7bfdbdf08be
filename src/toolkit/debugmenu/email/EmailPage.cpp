/*
 * Fills a mail draft from both manifests and the caller's text, then opens it as a mailto link.
 * Show must run before the back button is used, since it stores the callback that the button
 * calls. Send reads the subject from its field, so edits made there are kept.
 */
#include "toolkit/debugmenu/email/EmailPage.h"

#include "engine/base/Format.h"
#include "engine/device/UrlOpener.h"

namespace Quillby {
namespace {

QString Generate(const QList<InfoFact>& facts)
{
    QString block = Format("{}\n", EmailPage::SEPERATOR);
    for (const InfoFact& fact : facts)
        block += Format("{}: {}\n", fact.reportLabel.isEmpty() ? fact.title : fact.reportLabel, fact.value);
    return block;
}

/// Everything is encoded, so that no character of a log can end the mail or add a field to it.
QString Encode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

void EmailPage::Show(const QString& subject, const QString& body, Callback<> onBackPressed)
{
    onBack = std::move(onBackPressed);
    Object()->SetActive(true);
    subjectText->SetText(subject);
    // Asking the pages for their manifests gathers the facts if those pages have not been shown
    // yet.
    bodyText->SetText(Generate(cloudBuildInfoPage->BuildManifest().Facts()) + '\n' + body +
                      Generate(deviceInfoPage->Manifest().Facts()));
}

void EmailPage::Awake()
{
    emailDropdown->AddOptions(Resources::LoadJson(emailAddressesJson)["emails"].toVariant().toStringList());
    BackButton()->OnClick.Subscribe(this, [this] {
        Object()->SetActive(false);
        onBack();
    });
    sendEmailButton->OnClick.Subscribe(this, &EmailPage::Send);
}

void EmailPage::Send()
{
    // With no option at the chosen index, value() gives an empty string and nothing is opened.
    const QString address = emailDropdown->OptionTexts().value(emailDropdown->Value());
    if (!address.isEmpty())
        UrlOpener::Open(
            Format("mailto:{0}?subject={1}&body={2}", address, Encode(subjectText->Text()), Encode(bodyText->Text())));
}

} // namespace Quillby
