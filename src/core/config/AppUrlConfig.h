#pragma once

#include <QStringList>

namespace Quillby {

class AssetFields;

/// The addresses that the app opens but does not compute: store and web pages, support contacts and the school sign-on.
/// A deployment sets them in the resource "Core/AppUrlConfig"; the Router holds the loaded copy.
struct AppUrlConfig {
    static AppUrlConfig Load();
    void Describe(AssetFields& fields);

    QString CleverAuthUrl() const;
    QString GoogleAuthUrl() const;
    QString MarketUrl() const { return androidStoreUrl; }
    QString TelUrl() const { return telPrefix + telNumber; }
    QString TelNumberDisplay() const { return telNumberDisplayFormat; }
    /// These three end where the mail's body begins: append ApplicationURLDefines::DeviceReport().
    QString SupportEmailUrl() const { return emailPrefix + supportEmail + OnboardingSupportEmailUrl(); }
    QString SupportEmailSchoolUrl() const { return emailPrefix + supportSchoolEmail + OnboardingSupportEmailUrl(); }
    QString OnboardingSupportEmailUrl() const { return supportSubject + supportBody; }

    QString iOSStoreUrl;
    QString androidStoreUrl;
    QString amazonStoreUrl;
    QString windowsStoreUrl;
    QString macStoreUrl;
    QStringList iOSAssociatedDomains;
    QString termsUrl;
    QString privacyPolicyUrl;
    QString faqsUrl;
    QString faqsSchoolUrl;
    QString learningProgramUrl;
    QString emailPrefix = "mailto:";
    QString supportEmail;
    QString supportSchoolEmail;
    QString supportSubject = "?subject=Help%20with%20my%20Quillby%20App";
    QString supportBody = "&body=";
    QString telPrefix = "tel:";
    QString telNumber;
    QString telNumberDisplayFormat;
    QString chatUrl;
    QString cleverAuthUrl = "/auth/clever?origin=";
    QString googleAuthUrl = "/auth/google_oauth2?origin=";
    QString authOrigin = "zeb";
    QString baseDeepLinkUrlScheme = "zeb";
};

} // namespace Quillby
