#include "ApiServer.h"

#include "Accounts.h"
#include "BoundedServer.h"
#include "Classroom.h"
#include "Learners.h"
#include "SignOnPage.h"

#include <QJsonDocument>
#include <httplib.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <mutex>
#include <optional>
#include <semaphore>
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
constexpr size_t LARGE_BODY_BYTES = 64 << 10;
constexpr int LARGE_BODIES_AT_ONCE = 2;
constexpr BoundedServer::Limits LIMITS{
    .requestDeadline = std::chrono::seconds{10},
    .pauseLimit = std::chrono::seconds{5},
    .headBytes = 64 << 10,
    .requestBytes = MAX_BODY_BYTES + (64 << 10),
    .connectionsPerPeer = 64,
    .connections = 256,
};

/// One API request. Its path names the user, the profile and the item, in that order, as far as it goes.
/// Its body is parsed at once, before any lock is taken, as a large one takes a while; a refusal of it
/// waits until the handler asks for the body, after the caller has been authorized.
class Call {
public:
    explicit Call(const httplib::Request& request) : request{request}
    {
        // Parsed, a body can take many times its size, so only a few large ones are parsed at once.
        static std::counting_semaphore<LARGE_BODIES_AT_ONCE> largeBodies{LARGE_BODIES_AT_ONCE};
        const bool isLarge = request.body.size() > LARGE_BODY_BYTES;
        if (isLarge)
            largeBodies.acquire();
        const struct Release {
            bool isHeld;
            ~Release()
            {
                if (isHeld)
                    largeBodies.release();
            }
        } release{isLarge};
        try {
            body.emplace(Attributes::FromBody(QByteArray::fromRawData(request.body.data(), request.body.size())));
        } catch (const ApiError&) {
            refusal = std::current_exception();
        }
    }

    bool NamesUser() const { return request.matches.size() > 1; }
    bool NamesProfile() const { return request.matches.size() > 2; }
    int UserId() const { return Id(1); }
    int ProfileId() const { return Id(2); }
    int ItemId() const { return Id(3); }

    Session Caller() const
    {
        const QString scheme = "Bearer ";
        const QString header = QString::fromStdString(request.get_header_value("Authorization"));
        return {.userId = UserId(), .token = header.startsWith(scheme) ? header.mid(scheme.size()) : QString{}};
    }

    const Attributes& Body() const
    {
        if (refusal)
            std::rethrow_exception(refusal);
        return *body;
    }

private:
    int Id(size_t position) const { return QByteArray::fromStdString(request.matches.str(position)).toInt(); }

    const httplib::Request& request;
    std::optional<Attributes> body;
    std::exception_ptr refusal;
};

void Reply(httplib::Response& response, int status, const QJsonObject& document)
{
    response.status = status;
    response.set_content(QJsonDocument{document}.toJson(QJsonDocument::Compact).toStdString(), JSON_API);
}

/// For a request that the library has not read to its end: what is left of it would be taken for the
/// next request on the connection, and answered as one.
void CloseAfterReply(httplib::Response& response)
{
    response.set_header("Connection", "close");
    BoundedServer::CloseAfterReply();
}

/// What the library refuses on its own comes without a body, and some of it under the wrong status. It
/// refuses a request as soon as something is wrong with it, before the rest of its head or its body has
/// been read, so the connection ends with the refusal.
void ExplainRefusal(const httplib::Request& request, httplib::Response& response)
{
    static const std::set<std::string> METHODS{"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};
    const BoundedServer::Overrun overrun = BoundedServer::RequestOverrun();
    // A length over the limit is refused as such, however the rest of the body then arrives.
    const ApiError refusal =
        BoundedServer::Refusal(response.status == 413 ? BoundedServer::Overrun::TooLarge : overrun);
    if (response.status == 413 || overrun != BoundedServer::Overrun::None)
        Reply(response, refusal.status, ErrorDocument(refusal));
    else if (!request.method.empty() && !METHODS.contains(request.method))
        Reply(response, 405, ErrorDocument({405, "method_not_allowed", "The backend does not take that method."}));
    else if (response.status == 404)
        Reply(response, 404, ErrorDocument(ApiError::NotFound()));
    else
        Reply(response, response.status, ErrorDocument({response.status, "malformed", "The request is malformed."}));
    CloseAfterReply(response);
}

bool IsJsonApi(const QString& mediaType)
{
    return mediaType.section(';', 0, 0).trimmed().compare(JSON_API, Qt::CaseInsensitive) == 0;
}

/// JSON:API gives its media type no parameters, so one that has them names another protocol. A length
/// given twice leaves open where the body ends, and so where the next request starts.
std::optional<ApiError> RefusedFraming(const httplib::Request& request)
{
    if (request.get_header_value_count("Content-Length") > 1)
        return ApiError{400, "malformed", "The request gives its length more than once."};
    const QString contentType = QString::fromStdString(request.get_header_value("Content-Type"));
    if (IsJsonApi(contentType) && contentType.contains(';'))
        return ApiError{415, "unsupported_media_type", "The JSON:API media type takes no parameters."};
    const QStringList accepted = QString::fromStdString(request.get_header_value("Accept")).split(',');
    if (std::ranges::any_of(accepted, IsJsonApi) &&
        std::ranges::none_of(accepted, [](const QString& type) { return IsJsonApi(type) && !type.contains(';'); }))
        return ApiError{406, "not_acceptable", "The JSON:API media type takes no parameters."};
    return std::nullopt;
}

bool TakesBody(const httplib::Request& request)
{
    static const std::set<std::string> METHODS{"POST", "PUT", "PATCH", "DELETE"};
    return METHODS.contains(request.method);
}

bool HasBody(const httplib::Request& request)
{
    return request.has_header("Transfer-Encoding") ||
           (request.has_header("Content-Length") && request.get_header_value("Content-Length") != "0");
}

class ApiServer {
public:
    explicit ApiServer(const ServerOptions& options)
        : database{options.dataFolder},
          accounts{database, options.dataFolder + "/mail", [this](const auto& work) { Transaction(work); }}
    {
        // This comes before the library reads a body, and it reads none for the methods that take none.
        http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            const std::optional<ApiError> refusal = RefusedFraming(request);
            if (refusal)
                Reply(response, refusal->status, ErrorDocument(*refusal));
            if (refusal || (!TakesBody(request) && HasBody(request)))
                CloseAfterReply(response);
            return refusal ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
        });
        http.set_error_handler(
            httplib::Server::HandlerWithResponse{[](const httplib::Request& request, httplib::Response& response) {
                if (!response.body.empty())
                    return httplib::Server::HandlerResponse::Unhandled;
                ExplainRefusal(request, response);
                return httplib::Server::HandlerResponse::Handled;
            }});
        http.Get("/_ping", [](const auto&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
        AddAccountRoutes();
        AddLearnerRoutes();
        Route(GET, "settings/zel-available", OK, [this](const Call&) {
            return Document(Resource("settingdata",
                                     database.One("SELECT * FROM settings WHERE identifier = ?", {"zel-available"})));
        });
        AddSignOnPage("/auth/clever", "Clever");
        AddSignOnPage("/auth/google_oauth2", "Google");
        if (!options.bundleFolder.isEmpty() && !http.set_mount_point("/bundles/", options.bundleFolder.toStdString()))
            std::cerr << "There is no bundle folder " << options.bundleFolder.toStdString() << ".\n";

        if (options.logRequests) {
            // Before the reply goes out, and without query, headers or body, which hold secrets.
            http.set_post_routing_handler([](const httplib::Request& request, const httplib::Response& response) {
                std::cerr << request.method + ' ' + request.path + ' ' + std::to_string(response.status) + '\n';
            });
        }
    }

    void Listen(int port)
    {
        http.set_payload_max_length(MAX_BODY_BYTES);
        // Without this every reply waits 40 ms for a delayed acknowledgement.
        http.set_tcp_nodelay(true);
        // The library's default, SO_REUSEPORT, would let two backends share a port unnoticed.
        http.set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });

        const int bound = http.Bind(LOOPBACK, port);
        if (bound < 0)
            throw std::runtime_error{"Cannot listen on port " + std::to_string(port) + '.'};
        std::cout << "Listening on http://" << LOOPBACK << ':' << bound << '\n' << std::flush;
        http.listen_after_bind();
    }

private:
    using Method = httplib::Server& (httplib::Server::*)(const std::string&, httplib::Server::Handler);
    static constexpr Method GET = &httplib::Server::Get;
    static constexpr Method POST = &httplib::Server::Post;
    static constexpr Method PUT = &httplib::Server::Put;
    static constexpr Method PATCH = &httplib::Server::Patch;
    static constexpr Method DELETE = &httplib::Server::Delete;

    void AddAccountRoutes()
    {
        Route(POST, "users/guests", CREATED, [this](const Call&) { return accounts.Describe(accounts.CreateGuest()); });
        Route(DELETE, "users/sessions/#", [this](const Call& call) { accounts.SignOut(call.Caller()); });
        Route(GET, "users/sessions/#", OK, [this](const Call& call) { return accounts.Describe(call.Caller()); });
        Route(POST, "users/passwords", [this](const Call& call) { accounts.SendResetMail(call.Body()); });

        // These hash passwords, and take the lock only around their database work.
        UnlockedRoute(POST, "users/registrations", CREATED,
                      [this](const Call& call) { return Described(accounts.Register(call.Body())); });
        UnlockedRoute(PATCH, "users/guests/#/upgrade", OK, [this](const Call& call) {
            accounts.UpgradeGuest(call.UserId(), call.Body());
            return Described(call.Caller());
        });
        UnlockedRoute(POST, "users/sessions", CREATED,
                      [this](const Call& call) { return Described(accounts.SignIn(call.Body())); });
        UnlockedRoute(PATCH, "users/#", NO_CONTENT, [this](const Call& call) {
            accounts.ChangePassword(call.Caller(), call.Body());
            return QJsonObject{};
        });
        UnlockedRoute(DELETE, "users/#", NO_CONTENT, [this](const Call& call) {
            accounts.Delete(call.UserId(), call.Body());
            return QJsonObject{};
        });
    }

    void AddLearnerRoutes()
    {
        Route(GET, "users/#/profiles", OK, [this](const Call& call) { return learners.List(call.UserId()); });
        Route(POST, "users/#/profiles", CREATED,
              [this](const Call& call) { return learners.Create(call.UserId(), call.Body()); });
        Route(PATCH, "users/#/profiles/#", OK,
              [this](const Call& call) { return learners.Update(call.ProfileId(), call.Body()); });
        Route(DELETE, "users/#/profiles/#", [this](const Call& call) { learners.Delete(call.ProfileId()); });
        Route(PATCH, "users/#/profiles/#/reset", OK,
              [this](const Call& call) { return learners.Reset(call.ProfileId()); });
        Route(POST, "users/#/profiles/#/activities", CREATED,
              [this](const Call& call) { return learners.AddActivity(call.ProfileId(), call.Body()); });
        Route(POST, "users/#/profiles/#/incorrect_words", CREATED,
              [this](const Call& call) { return learners.AddIncorrectWord(call.ProfileId(), call.Body()); });
        Route(GET, "users/#/profiles/#/assignments", OK,
              [this](const Call& call) { return classroom.List(call.ProfileId()); });
        Route(PUT, "users/#/profiles/#/assignment_activities/#",
              [this](const Call& call) { classroom.Complete(call.ProfileId(), call.ItemId()); });
    }

    using Handler = std::function<QJsonObject(const Call&)>;

    /// "#" in the path stands for an id. Whatever user and profile a path names must be the caller's, so
    /// no handler can forget to check. The handler runs as one transaction with that check.
    void Route(Method method, const QString& path, int status, const Handler& handler)
    {
        Serve(method, path, status, [this, handler](const Call& call) {
            QJsonObject document;
            Transaction([&] {
                Authorize(call);
                document = handler(call);
            });
            return document;
        });
    }

    /// A route whose reply has no body.
    void Route(Method method, const QString& path, const std::function<void(const Call&)>& handler)
    {
        Route(method, path, NO_CONTENT, [handler](const Call& call) {
            handler(call);
            return QJsonObject{};
        });
    }

    /// A route whose handler takes the lock itself.
    void UnlockedRoute(Method method, const QString& path, int status, const Handler& handler)
    {
        Serve(method, path, status, [this, handler](const Call& call) {
            Transaction([&] { Authorize(call); });
            return handler(call);
        });
    }

    void Authorize(const Call& call)
    {
        if (call.NamesUser())
            accounts.Authorize(call.Caller());
        if (call.NamesProfile())
            learners.Authorize(call.UserId(), call.ProfileId());
    }

    void Serve(Method method, QString path, int status, const Handler& handler)
    {
        const QString pattern = "/api/v1/" + path.replace('#', R"((-?\d+))") + R"(\.json)";
        (http.*method)(pattern.toStdString(), [=](const httplib::Request& request, httplib::Response& response) {
            try {
                const QJsonObject document = handler(Call{request});
                response.status = status;
                if (status != NO_CONTENT)
                    Reply(response, status, document);
            } catch (const ApiError& error) {
                Reply(response, error.status, ErrorDocument(error));
            } catch (const std::exception& error) {
                std::cerr << error.what() << '\n';
                Reply(response, 500, ErrorDocument({500, "internal", "The backend failed."}));
            }
        });
    }

    QJsonObject Described(const Session& session)
    {
        QJsonObject document;
        Transaction([&] { document = accounts.Describe(session); });
        return document;
    }

    void AddSignOnPage(const std::string& path, const QString& serviceName)
    {
        const auto refusesOrigin = [](const httplib::Request& request, httplib::Response& response) {
            if (request.get_param_value("origin") == SignOnPage::ORIGIN)
                return false;
            Reply(response, 400, ErrorDocument({400, "unknown_origin", "The origin is not the app's."}));
            return true;
        };
        http.Get(path, [=](const httplib::Request& request, httplib::Response& response) {
            if (!refusesOrigin(request, response))
                response.set_content(SignOnPage::Html(serviceName).toStdString(), "text/html; charset=utf-8");
        });
        http.Post(path, [=, this](const httplib::Request& request, httplib::Response& response) {
            if (!refusesOrigin(request, response))
                response.set_redirect(SignOn(request).toStdString(), SEE_OTHER);
        });
    }

    QString SignOn(const httplib::Request& form)
    {
        const Attributes credentials{{{"username", QString::fromStdString(form.get_param_value("username"))},
                                      {"password", QString::fromStdString(form.get_param_value("password"))}}};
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
    BoundedServer http{LIMITS};
};

} // namespace

void Serve(const ServerOptions& options)
{
    ApiServer{options}.Listen(options.port);
}

} // namespace Quillby::Backend
