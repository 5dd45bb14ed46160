/*
 * Supplies the web and mail addresses used by the help dialogs, letting the "Web Addresses" group
 * of the configuration replace the built-in ones. Values pass through configured() and are then
 * checked, as a web address by webAddress() or as a mail address by defaultBugAddress(). A value
 * that fails is logged and the built-in address is used, so callers need no error handling.
 * Nothing is cached here: each call looks the value up again.
 */
#include "zhelpaddresses_p.h"

#include "zvelmdebug_p.h"

#include <zaboutdata.h>
#include <zconfiggroup.h>
#include <zsharedconfig.h>

namespace
{
// A missing key and one holding only spaces both give an empty string, which the callers take as
// not configured, without a warning.
QString configured(const char *key)
{
    const ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Web Addresses"));
    return group.readEntry(QString::fromLatin1(key), QString()).trimmed();
}

// A configured address must be an absolute http(s) address with a host; anything
// else (a typo, a "file:" or "javascript:" address) would send users somewhere unexpected.
QUrl webAddress(const char *key, const char *builtIn)
{
    const QString value = configured(key);
    if (!value.isEmpty()) {
        const QUrl url(value, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && !url.host().isEmpty()
            && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))) {
            return url;
        }
        qCWarning(ZVELM_LOG) << "Ignoring the web address" << value << "of" << key << "(not an http or https address)";
    }
    return QUrl(QString::fromLatin1(builtIn));
}
} // namespace

namespace VeskoPrivate
{
namespace HelpAddresses
{
QString bugTrackerBase()
{
    QString base = webAddress("BugTracker", "https://bugs.zvelm.org").toString();
    // Callers append a path that starts with a slash, so a base ending in "/" or "//" would
    // otherwise give a doubled slash.
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base;
}

QString defaultBugAddress()
{
    const QString value = configured("DefaultBugAddress");
    // a bare mail address: anything with a scheme, spaces or no "@" is not one
    if (!value.isEmpty()) {
        if (value.count(QLatin1Char('@')) == 1 && !value.contains(QLatin1Char(':')) && !value.contains(QLatin1Char(' '))
            && !value.startsWith(QLatin1Char('@')) && !value.endsWith(QLatin1Char('@'))) {
            return value;
        }
        qCWarning(ZVELM_LOG) << "Ignoring the bug report address" << value << "(not a mail address)";
    }
    return ZAboutData::defaultBugAddress();
}

bool isDefaultBugAddress(const QString &address)
{
    // Accepts the built-in address even when another one is configured, since programs may still
    // carry it. An empty address never matches.
    return !address.isEmpty() && (address == ZAboutData::defaultBugAddress() || address == defaultBugAddress());
}

QUrl donationSite()
{
    return webAddress("Donation", "https://zvelm.org");
}

QUrl avatarService()
{
    return webAddress("AvatarService", "https://store.zvelm.org");
}

QUrl frameworkHomepage()
{
    return webAddress("FrameworkHomepage", "https://develop.zvelm.org/products/frameworks/");
}

QUrl toolkitHomepage()
{
    return webAddress("ToolkitHomepage", "https://www.qt.io/");
}

QUrl communityHomepage()
{
    return webAddress("Homepage", "https://zvelm.org/");
}

QUrl getInvolvedPage()
{
    return webAddress("GetInvolved", "https://community.zvelm.org/get-involved/");
}

QUrl developerDocs()
{
    return webAddress("DeveloperDocs", "https://develop.zvelm.org/");
}

QUrl organisationSite()
{
    return webAddress("Organisation", "https://ev.zvelm.org/");
}

QUrl philosophyPage()
{
    return webAddress("Philosophy", "https://zvelm.org/community/free-software/");
}
QString encodedQuery(const QUrlQuery &query)
{
    QString encoded;
    // Fully decoded items are encoded again one by one, so "&", "=" and "+" inside a value cannot
    // be mistaken for separators or spaces: "1.0+git" becomes "1.0%2Bgit".
    const auto items = query.queryItems(QUrl::FullyDecoded);
    for (const auto &item : items) {
        if (!encoded.isEmpty()) {
            encoded += QLatin1Char('&');
        }
        encoded += QString::fromLatin1(QUrl::toPercentEncoding(item.first)) + QLatin1Char('=')
            + QString::fromLatin1(QUrl::toPercentEncoding(item.second));
    }
    return encoded;
}
} // namespace HelpAddresses
} // namespace VeskoPrivate
