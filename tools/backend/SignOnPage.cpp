/*
 * Builds the texts of the browser sign-in: the form, and two links that lead back into the app,
 * one with the session's user and token, the other with an error code. It keeps no state and
 * checks no password.
 */
#include "SignOnPage.h"

namespace Quillby::Backend::SignOnPage {

QString Html(const QString& serviceName)
{
    // The name lands in markup, so it is escaped: one that holds an angle bracket shows as text
    // and cannot open an element.
    return QString{R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quillby school sign-in</title>
<style>
  body { margin: 0; min-height: 100vh; display: grid; place-items: center; color: #3b3840;
         font: 18px/1.4 system-ui, sans-serif; background: linear-gradient(#cfeaf7, #f3f8e6); }
  form { display: grid; gap: 1rem; width: min(22rem, 80vw); padding: 2rem; border-radius: 1.5rem;
         background: #fff; box-shadow: 0 .5rem 2rem #3b384026; }
  h1, p { margin: 0; }
  label { display: grid; gap: .25rem; font-weight: 600; }
  input, button { padding: .7rem 1rem; border-radius: .8rem; font: inherit; }
  input { border: 2px solid #8d8894; }
  button { border: 0; color: #fff; background: #6f5794; font-weight: 600; cursor: pointer; }
</style>
<form method="post">
  <h1>School sign-in</h1>
  <p>This local page stands in for %1. Sign in as a school user to go back to Quillby.</p>
  <label>User name <input name="username" autocomplete="username" required autofocus></label>
  <label>Password <input name="password" type="password" autocomplete="current-password" required></label>
  <button>Sign in</button>
</form>
</html>
)"}
        .arg(serviceName.toHtmlEscaped());
}

QString SuccessLink(const Session& session)
{
    // The token goes in as it stands, with no name before it: user 7 with token abc gives the
    // query id=7&abc.
    return QString{"%1://login/success?id=%2&%3"}.arg(ORIGIN, QString::number(session.userId), session.token);
}

QString FailureLink(const QString& code)
{
    // The code is not percent-encoded here, so it has to be fit for a query already.
    return QString{"%1://login/failure?error=%2"}.arg(ORIGIN, code);
}

} // namespace Quillby::Backend::SignOnPage
