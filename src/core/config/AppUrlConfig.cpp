/*
 * Fills the link settings from their resource and builds the two sign-on addresses. The other
 * links are joined from the same fields in the header, so the pieces must fit together without
 * added separators.
 */
#include "core/config/AppUrlConfig.h"

#include "core/config/ApplicationURLDefines.h"
#include "core/config/ConfigAsset.h"
#include "core/web/WebDefines.h"

namespace Quillby {

// Without the resource the record keeps the defaults of its fields, such as "mailto:", and the
// store links are empty.
AppUrlConfig AppUrlConfig::Load()
{
    return LoadConfigAsset<AppUrlConfig>(ApplicationURLDefines::CONFIG);
}

void AppUrlConfig::Describe(AssetFields& fields)
{
    fields("iOSStoreUrl", iOSStoreUrl);
    fields("androidStoreUrl", androidStoreUrl);
    fields("amazonStoreUrl", amazonStoreUrl);
    fields("windowsStoreUrl", windowsStoreUrl);
    fields("macStoreUrl", macStoreUrl);
    fields("iOSAssociatedDomains", iOSAssociatedDomains);
    fields("termsUrl", termsUrl);
    fields("privacyPolicyUrl", privacyPolicyUrl);
    fields("faqsUrl", faqsUrl);
    fields("faqsSchoolUrl", faqsSchoolUrl);
    fields("learningProgramUrl", learningProgramUrl);
    fields("emailPrefix", emailPrefix);
    fields("supportEmail", supportEmail);
    fields("supportSchoolEmail", supportSchoolEmail);
    // The subject opens the query with "?" and the body continues it with "&". The body must stay
    // last and end in "=", because the device report is appended to it.
    fields("supportSubject", supportSubject);
    fields("supportBody", supportBody);
    fields("telPrefix", telPrefix);
    fields("telNumber", telNumber);
    fields("telNumberDisplayFormat", telNumberDisplayFormat);
    fields("chatUrl", chatUrl);
    fields("cleverAuthUrl", cleverAuthUrl);
    fields("googleAuthUrl", googleAuthUrl);
    fields("authOrigin", authOrigin);
    fields("baseDeepLinkUrlScheme", baseDeepLinkUrlScheme);
}

// The path has to end in "origin=", since authOrigin follows directly and unescaped. With the
// defaults, the domain is followed by "/auth/clever?origin=zeb".
QString AppUrlConfig::CleverAuthUrl() const
{
    return WebDefines::Domain() + cleverAuthUrl + authOrigin;
}

QString AppUrlConfig::GoogleAuthUrl() const
{
    return WebDefines::Domain() + googleAuthUrl + authOrigin;
}

} // namespace Quillby
