// Not public API: internal to ZVelm, may change without notice.
#ifndef ZHELPADDRESSES_P_H
#define ZHELPADDRESSES_P_H

#include <zvelm_export.h>

#include <QString>
#include <QUrl>
#include <QUrlQuery>

// The web and mail addresses of the help, about and bug-report facilities.
// Each is an entry of the group "Web Addresses" in the application's configuration,
// so that distributors can point them elsewhere; the built-in values are used when
// an entry is absent or not a usable http(s) address.
namespace VeskoPrivate
{
namespace HelpAddresses
{
/// Bug tracker, "BugTracker": the tracker's base address, without trailing slash.
ZVELM_EXPORT QString bugTrackerBase();
/// "DefaultBugAddress": the mail address applications report to unless they name their own.
ZVELM_EXPORT QString defaultBugAddress();
/// Whether @p address is the built-in default bug address or the configured one.
ZVELM_EXPORT bool isDefaultBugAddress(const QString &address);
/// "Donation": scheme and host of the donation site.
ZVELM_EXPORT QUrl donationSite();
/// "AvatarService": base address of the service holding contributors' profiles and photos.
ZVELM_EXPORT QUrl avatarService();
/// "FrameworkHomepage": the library family's product page.
ZVELM_EXPORT QUrl frameworkHomepage();
/// "ToolkitHomepage": the widget toolkit's home page.
ZVELM_EXPORT QUrl toolkitHomepage();
/// "Homepage": the community's home page.
ZVELM_EXPORT QUrl communityHomepage();
/// "GetInvolved": how to join the community.
ZVELM_EXPORT QUrl getInvolvedPage();
/// "DeveloperDocs": the developer documentation site.
ZVELM_EXPORT QUrl developerDocs();
/// "Organisation": the community's supporting organisation.
ZVELM_EXPORT QUrl organisationSite();
/// "Philosophy": what free software means to the community.
ZVELM_EXPORT QUrl philosophyPage();

/// @p query with every key and value fully percent-encoded: a "+", "&", "=" or "#"
/// in a value stays part of that value for any web form.
ZVELM_EXPORT QString encodedQuery(const QUrlQuery &query);
} // namespace HelpAddresses
} // namespace VeskoPrivate

#endif
