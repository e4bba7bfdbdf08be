#include "ApiServer.h"

#include "Accounts.h"
#include "ApiRequest.h"
#include "BundleFolder.h"
#include "Classroom.h"
#include "HttpServer.h"
#include "Learners.h"
#include "SignOnPage.h"

#include <QDir>
#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>
#include <iostream>
#include <mutex>
#include <regex>
#include <set>

namespace Quillby::Backend {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr auto JSON_API = "application/vnd.api+json";
constexpr int OK = 200;
constexpr int CREATED = 201;
constexpr int NO_CONTENT = 204;
constexpr int SEE_OTHER = 303;
constexpr size_t MAX_BODY_BYTES = 8 << 20;
/// The most that a caller who names no account may send; such bodies are small.
constexpr size_t SMALL_BODY_BYTES = 64 << 10;
constexpr size_t FORM_BYTES = 4 << 10;
constexpr HttpServer::Limits LIMITS{
    .requestDeadline = std::chrono::seconds{10},
    .pauseLimit = std::chrono::seconds{5},
    .idleLimit = std::chrono::seconds{5},
    .headBytes = 16 << 10,
    .bodyBytes = MAX_BODY_BYTES,
    .smallBodyBytes = SMALL_BODY_BYTES,
    .largeBodiesAtOnce = 2,
    .connections = 256,
    .requestsPerConnection = 100,
};

/// A refusal after which the connection can go on, as the request has no body left unread.
HttpReply Refusal(const ApiError& error)
{
    HttpReply reply = HttpServer::Refusal(error);
    reply.endsConnection = false;
    return reply;
}

HttpServer::Admission Refused(const ApiError& error)
{
    return {.refusal = Refusal(error)};
}

HttpReply JsonReply(int status, const QJsonObject& document)
{
    return {.status = status,
            .contentType = JSON_API,
            .body = QJsonDocument{document}.toJson(QJsonDocument::Compact).toStdString()};
}

bool IsJsonApi(const QString& mediaType)
{
    return mediaType.section(';', 0, 0).trimmed().compare(JSON_API, Qt::CaseInsensitive) == 0;
}

/// JSON:API gives its media type no parameters, so one that has them names another protocol.
std::optional<ApiError> RefusedMediaType(const HttpRequest& request)
{
    const QString contentType = QString::fromStdString(request.Field("Content-Type"));
    if (IsJsonApi(contentType) && contentType.contains(';'))
        return ApiError{415, "unsupported_media_type", "The JSON:API media type takes no parameters."};
    const QStringList accepted = QString::fromStdString(request.Field("Accept")).split(',');
    if (std::ranges::any_of(accepted, IsJsonApi) &&
        std::ranges::none_of(accepted, [](const QString& type) { return IsJsonApi(type) && !type.contains(';'); }))
        return ApiError{406, "not_acceptable", "The JSON:API media type takes no parameters."};
    return std::nullopt;
}

/// The path as it was sent, with anything that could forge a line or steer a terminal escaped.
std::string Loggable(std::string_view target)
{
    std::string path;
    for (const char byte : target.substr(0, target.find('?'))) {
        const auto code = static_cast<unsigned char>(byte);
        if (code > ' ' && code < 0x7f) {
            path += byte;
        } else {
            static constexpr char HEX[] = "0123456789ABCDEF";
            path += {'%', HEX[code >> 4], HEX[code & 0xf]};
        }
    }
    return path;
}

/// A form's field; a form writes a space as "+".
QString FormValue(const std::string& form, const QString& name)
{
    return QUrlQuery{QString::fromStdString(form).replace('+', "%20")}.queryItemValue(name, QUrl::FullyDecoded);
}

class ApiServer {
public:
    explicit ApiServer(const ServerOptions& options)
        : database{options.dataFolder},
          accounts{database, options.dataFolder + "/mail", [this](const auto& work) { Transaction(work); }},
          bundles{options.bundleFolder}, logRequests{options.logRequests}
    {
        AddAccountRoutes();
        AddLearnerRoutes();
        Route("GET", "settings/zel-available", OK, [this](const ApiRequest&) {
            return Document(Resource("settingdata",
                                     database.One("SELECT * FROM settings WHERE identifier = ?", {"zel-available"})));
        });
        if (!options.bundleFolder.isEmpty() && !QDir{options.bundleFolder}.exists())
            std::cerr << "There is no bundle folder " << options.bundleFolder.toStdString() << ".\n";
    }

    void Listen(int port)
    {
        HttpServer http{LIMITS, [this](HttpRequest& request) { return Admit(request); },
                        [this](const HttpRequest& request, const HttpReply& reply) {
                            // Without query, headers or body, which hold secrets.
                            if (logRequests)
                                std::cerr << std::string{request.message.method_string()} + ' ' +
                                                 Loggable(request.message.target()) + ' ' +
                                                 std::to_string(reply.status) + '\n';
                        }};
        const int bound = http.Bind(port);
        std::cout << "Listening on http://" << LOOPBACK << ':' << bound << '\n' << std::flush;
        http.Run();
    }

private:
    using Handler = std::function<QJsonObject(const ApiRequest&)>;

    struct ApiRoute {
        std::string method;
        std::regex pattern;
        std::function<HttpReply(const HttpRequest&)> serve;
    };

    HttpServer::Admission Admit(HttpRequest& request)
    {
        static const std::set<std::string> METHODS{"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};
        const std::string method{request.message.method_string()};
        if (!METHODS.contains(method))
            return {.refusal =
                        HttpServer::Refusal({405, "method_not_allowed", "The backend does not take that method."})};
        if (const std::optional<ApiError> refusal = RefusedMediaType(request))
            return {.refusal = HttpServer::Refusal(*refusal)};

        const std::string& path = request.path;
        const bool isRead = method == "GET" || method == "HEAD";
        if (path == "/_ping" && isRead)
            return {.serve = [](const HttpRequest&) { return HttpReply{.contentType = "text/plain", .body = "ok"}; }};
        if (path.starts_with("/bundles/") && isRead) {
            return {.serve = [this, name = path.substr(std::string_view{"/bundles/"}.size())](
                                 const HttpRequest& request) { return bundles.Serve(request, name); }};
        }
        if (path == "/auth/clever")
            return AdmitSignOn(request, "Clever");
        if (path == "/auth/google_oauth2")
            return AdmitSignOn(request, "Google");

        for (const ApiRoute& route : routes) {
            std::smatch match;
            if (route.method != (method == "HEAD" ? "GET" : method) || !std::regex_match(path, match, route.pattern))
                continue;
            request.matches.assign(match.begin(), match.end());
            // The caller is authorized on the head alone, so that no body is read for a caller
            // without a token, and the handler checks again with its own work.
            try {
                const ApiRequest head{request};
                if (head.NamesUser())
                    Transaction([&] { Authorize(head); });
            } catch (const ApiError& error) {
                return Refused(error);
            }
            const bool takesBody = !isRead;
            return {.bodyBytes = takesBody ? (request.matches.size() > 1 ? MAX_BODY_BYTES : SMALL_BODY_BYTES) : 0,
                    .serve = route.serve};
        }
        return Refused(ApiError::NotFound());
    }

    void AddAccountRoutes()
    {
        Route("POST", "users/guests", CREATED,
              [this](const ApiRequest&) { return accounts.Describe(accounts.CreateGuest()); });
        Route("DELETE", "users/sessions/#", [this](const ApiRequest& request) { accounts.SignOut(request.Caller()); });
        Route("GET", "users/sessions/#", OK,
              [this](const ApiRequest& request) { return accounts.Describe(request.Caller()); });
        Route("POST", "users/passwords", [this](const ApiRequest& request) { accounts.SendResetMail(request.Body()); });

        // These hash passwords, and take the lock only around their database work.
        UnlockedRoute("POST", "users/registrations", CREATED,
                      [this](const ApiRequest& request) { return Described(accounts.Register(request.Body())); });
        UnlockedRoute("PATCH", "users/guests/#/upgrade", OK, [this](const ApiRequest& request) {
            accounts.UpgradeGuest(request.UserId(), request.Body());
            return Described(request.Caller());
        });
        UnlockedRoute("POST", "users/sessions", CREATED,
                      [this](const ApiRequest& request) { return Described(accounts.SignIn(request.Body())); });
        UnlockedRoute("PATCH", "users/#", NO_CONTENT, [this](const ApiRequest& request) {
            accounts.ChangePassword(request.Caller(), request.Body());
            return QJsonObject{};
        });
        UnlockedRoute("DELETE", "users/#", NO_CONTENT, [this](const ApiRequest& request) {
            accounts.Delete(request.UserId(), request.Body());
            return QJsonObject{};
        });
    }

    void AddLearnerRoutes()
    {
        Route("GET", "users/#/profiles", OK,
              [this](const ApiRequest& request) { return learners.List(request.UserId()); });
        Route("POST", "users/#/profiles", CREATED,
              [this](const ApiRequest& request) { return learners.Create(request.UserId(), request.Body()); });
        Route("PATCH", "users/#/profiles/#", OK,
              [this](const ApiRequest& request) { return learners.Update(request.ProfileId(), request.Body()); });
        Route("DELETE", "users/#/profiles/#",
              [this](const ApiRequest& request) { learners.Delete(request.ProfileId()); });
        Route("PATCH", "users/#/profiles/#/reset", OK,
              [this](const ApiRequest& request) { return learners.Reset(request.ProfileId()); });
        Route("POST", "users/#/profiles/#/activities", CREATED,
              [this](const ApiRequest& request) { return learners.AddActivity(request.ProfileId(), request.Body()); });
        Route("POST", "users/#/profiles/#/incorrect_words", CREATED, [this](const ApiRequest& request) {
            return learners.AddIncorrectWord(request.ProfileId(), request.Body());
        });
        Route("GET", "users/#/profiles/#/assignments", OK,
              [this](const ApiRequest& request) { return classroom.List(request.ProfileId()); });
        Route("PUT", "users/#/profiles/#/assignment_activities/#",
              [this](const ApiRequest& request) { classroom.Complete(request.ProfileId(), request.ItemId()); });
    }

    /// "#" in the path stands for an id. Whatever user and profile a path names must be the caller's, so
    /// no handler can forget to check. The handler runs as one transaction with that check.
    void Route(const std::string& method, const QString& path, int status, const Handler& handler)
    {
        Serve(method, path, status, [this, handler](const ApiRequest& request) {
            QJsonObject document;
            Transaction([&] {
                Authorize(request);
                document = handler(request);
            });
            return document;
        });
    }

    /// A route whose reply has no body.
    void Route(const std::string& method, const QString& path, const std::function<void(const ApiRequest&)>& handler)
    {
        Route(method, path, NO_CONTENT, [handler](const ApiRequest& request) {
            handler(request);
            return QJsonObject{};
        });
    }

    /// A route whose handler takes the lock itself.
    void UnlockedRoute(const std::string& method, const QString& path, int status, const Handler& handler)
    {
        Serve(method, path, status, [this, handler](const ApiRequest& request) {
            Transaction([&] { Authorize(request); });
            return handler(request);
        });
    }

    void Authorize(const ApiRequest& request)
    {
        if (request.NamesUser())
            accounts.Authorize(request.Caller());
        if (request.NamesProfile())
            learners.Authorize(request.UserId(), request.ProfileId());
    }

    void Serve(const std::string& method, QString path, int status, const Handler& handler)
    {
        const QString pattern = "/api/v1/" + path.replace('#', R"((-?\d+))") + R"(\.json)";
        routes.push_back({method, std::regex{pattern.toStdString()}, [=](const HttpRequest& request) {
                              try {
                                  const QJsonObject document = handler(ApiRequest{request});
                                  return status == NO_CONTENT ? HttpReply{.status = status}
                                                              : JsonReply(status, document);
                              } catch (const ApiError& error) {
                                  return Refusal(error);
                              } catch (const std::exception& error) {
                                  std::cerr << error.what() << '\n';
                                  return Refusal({500, "internal", "The backend failed."});
                              }
                          }});
    }

    QJsonObject Described(const Session& session)
    {
        QJsonObject document;
        Transaction([&] { document = accounts.Describe(session); });
        return document;
    }

    /// The form is posted by the page itself: a post from another site would sign the browser in to
    /// an account of that site's choosing, and credentials in the address would land in logs and
    /// histories.
    HttpServer::Admission AdmitSignOn(const HttpRequest& request, const QString& serviceName)
    {
        const QUrlQuery query{QString::fromStdString(request.query)};
        if (query.queryItemValue("origin") != SignOnPage::ORIGIN)
            return Refused({400, "unknown_origin", "The origin is not the app's."});
        const std::string method{request.message.method_string()};
        if (method == "GET" || method == "HEAD") {
            return {.serve = [serviceName](const HttpRequest&) {
                return HttpReply{.contentType = "text/html; charset=utf-8",
                                 .body = SignOnPage::Html(serviceName).toStdString()};
            }};
        }
        if (method != "POST")
            return Refused(ApiError::NotFound());
        if (query.hasQueryItem("username") || query.hasQueryItem("password"))
            return Refused({400, "malformed", "The credentials belong in the form's body."});
        const bool isSameOrigin =
            (!request.Has("Origin") || request.Field("Origin") == "http://" + request.Field("Host")) &&
            (!request.Has("Sec-Fetch-Site") || request.Field("Sec-Fetch-Site") == "same-origin");
        if (!isSameOrigin)
            return Refused({403, "cross_site", "The form was sent from another site."});
        return {.bodyBytes = FORM_BYTES, .serve = [this](const HttpRequest& form) {
                    return HttpReply{.status = SEE_OTHER, .headers = {{"Location", SignOn(form).toStdString()}}};
                }};
    }

    QString SignOn(const HttpRequest& form)
    {
        const std::string& body = form.message.body();
        const Attributes credentials{
            {{"username", FormValue(body, "username")}, {"password", FormValue(body, "password")}}};
        try {
            return SignOnPage::SuccessLink(accounts.SignIn(credentials));
        } catch (const ApiError& error) {
            return SignOnPage::FailureLink(error.code);
        }
    }

    void Transaction(const std::function<void()>& work)
    {
        const std::scoped_lock lock{databaseMutex};
        database.Transaction(work);
    }

    std::mutex databaseMutex;
    Database database;
    Accounts accounts;
    Learners learners{database};
    Classroom classroom{database};
    const BundleFolder bundles;
    const bool logRequests;
    std::vector<ApiRoute> routes;
};

} // namespace

void Serve(const ServerOptions& options)
{
    ApiServer{options}.Listen(options.port);
}

} // namespace Quillby::Backend
