#pragma once

#include "core/persistence/JsonApi.h"
#include "core/settings/SettingData.h"
#include "core/web/Error.h"
#include "learners/account/Assignment.h"
#include "learners/account/User.h"
#include "toolkit/http/HttpResponse.h"

/// Decodes the body of a reply. Each throws JsonApiError when it is not a document of that type.
namespace Quillby::HttpResponseExtensions {

template <typename Data>
Data To(const HttpResponse& response)
{
    return JsonApi::Deserialize<Data>(response.text.value_or(QString{}).toUtf8());
}

inline constexpr auto ToUser = To<std::shared_ptr<User>>;
inline constexpr auto ToProfile = To<std::shared_ptr<Profile>>;
inline constexpr auto ToProfiles = To<RecordList<Profile>>;
inline constexpr auto ToAssignments = To<RecordList<Assignment>>;
inline constexpr auto ToActivityProgress = To<std::shared_ptr<Activity>>;
inline constexpr auto ToIncorrectWord = To<std::shared_ptr<IncorrectWord>>;
inline constexpr auto ToSetting = To<std::shared_ptr<SettingData>>;

/// Empty for a document without errors.
std::vector<Error> ToErrors(const HttpResponse& response);
/// None for a body that is not an error document, such as a proxy's HTML page.
std::optional<Error> FirstError(const HttpResponse& response);

} // namespace Quillby::HttpResponseExtensions
