/*
 * Checks the five referral entries held in the module variables, builds one query address from
 * them and hands it to the browser. SendTellAFriend drives the order of steps, referralUrl only
 * formats, and gTafUrl carries the address on to OpenTellAFriendUrl.
 */
#include "shell/TellAFriend.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "shell/WebPages.h"

#include <QUrl>

namespace {

QString encoded(const QString &value)
{
    // Percent-encoding leaves only ASCII bytes, so reading them back as Latin-1 loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Empty, or still its hint text.
bool missing(const QString &value, const QString &hint)
{
    // An entry of spaces only, or one equal to its hint once trimmed, counts as missing.
    const QString v = trimSpaces(value);
    return v.isEmpty() || v == hint;
}

} // namespace

void tellafriend::refuse(const QString &message)
{
    platform::msgBox(message, platform::Buttons::OK, platform::Icon::Critical);
}

QString tellafriend::referralUrl(const QString &name, const QString &email, const QString &message,
                                 const QString &friendName, const QString &friendEmail)
{
    const QString programPage = webpages::kSite + QStringLiteral("/zeph-free-orvelle/");
    // Each entry becomes one numbered field after the page key: name, email, message, friend's
    // name and friend's email, then the program page.
    return webpages::address(QStringLiteral("zephms-refer-a-friend"))
        + QStringLiteral("&taf1=") + encoded(name)
        + QStringLiteral("&taf2=") + encoded(email)
        + QStringLiteral("&taf3=") + encoded(message)
        + QStringLiteral("&taf4=") + encoded(friendName)
        + QStringLiteral("&taf5=") + encoded(friendEmail)
        // Our own fixed address: ":" and "/" may stand in a query as they are.
        + QStringLiteral("&taf6=") + programPage;
}

void SendTellAFriend()
{
    using namespace tellafriend;
    // The checks stop at the first missing entry, so each press shows at most one message, and
    // gTafUrl keeps its previous value.
    if (missing(gTafName, kNameHint)) {
        refuse(QStringLiteral("Please Enter Your Name"));
        return;
    }
    if (missing(gTafEmail, kEmailHint)) {
        refuse(QStringLiteral("Please Enter Your Email"));
        return;
    }
    if (missing(gTafMessage, kMessageHint)) {
        refuse(QStringLiteral("Please Enter Your Message"));
        return;
    }
    if (missing(gTafFriendName, kFriendNameHint)) {
        refuse(QStringLiteral("Please Enter Your Friend's Name"));
        return;
    }
    if (missing(gTafFriendEmail, kFriendEmailHint)) {
        refuse(QStringLiteral("Please Enter Your Friend's Email"));
        return;
    }
    gTafUrl = tellafriend::referralUrl(gTafName, gTafEmail, gTafMessage, gTafFriendName, gTafFriendEmail);
    OpenTellAFriendUrl();
}

void OpenTellAFriendUrl()
{
    OpenWebPage(gTafUrl);
}
