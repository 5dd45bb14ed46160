#ifndef ZLOCALIZEDSTRING_H
#define ZLOCALIZEDSTRING_H

#include <zvelm_export.h>

#include <QByteArray>
#include <QChar>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <memory>

class ZLocalizedStringPrivate;

/**
 * A translatable message: a gettext domain, an optional context, a text and, for
 * plurals, a plural text. It stays untranslated until toString(), which looks it
 * up in the domain's catalog for the languages of $LANGUAGE (and the locale) and
 * fills the placeholders %1, %2, … with the substitutions in order. Contexts use
 * gettext's "context\004text" key; a message without translation shows its own text.
 */
class ZVELM_EXPORT ZLocalizedString
{
public:
    /** An empty message. */
    ZLocalizedString();
    /// Copies @p other.
    ZLocalizedString(const ZLocalizedString &other);
    /// Assigns @p other.
    ZLocalizedString &operator=(const ZLocalizedString &other);
    /// Destroys the message.
    ~ZLocalizedString();

    /** No text at all. */
    bool isEmpty() const;
    /** The translated text with every substitution filled in. */
    QString toString() const;
    /** The text as written in the source (singular form), no substitutions. */
    QString untranslatedText() const;

    /** The next placeholder filled with a number; the first number also picks the plural form. */
    ZLocalizedString subs(int a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    /// @overload
    ZLocalizedString subs(uint a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    /// @overload
    ZLocalizedString subs(long a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    /// @overload
    ZLocalizedString subs(ulong a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    /// @overload
    ZLocalizedString subs(qlonglong a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    /// @overload
    ZLocalizedString subs(qulonglong a, int fieldWidth = 0, int base = 10, QChar fillChar = QLatin1Char(' ')) const;
    /// The next placeholder filled with a floating-point number in @p format with @p precision.
    ZLocalizedString subs(
        double a, int fieldWidth = 0, char format = 'g', int precision = -1, QChar fillChar = QLatin1Char(' ')) const;
    /** The next placeholder filled with a text. */
    ZLocalizedString subs(const QString &a, int fieldWidth = 0, QChar fillChar = QLatin1Char(' ')) const;
    /// @overload
    ZLocalizedString subs(QChar a, int fieldWidth = 0, QChar fillChar = QLatin1Char(' ')) const;
    /** The next placeholder filled with another message, translated when this one is. */
    ZLocalizedString subs(const ZLocalizedString &a, int fieldWidth = 0, QChar fillChar = QLatin1Char(' ')) const;

    /** @p label without its keyboard-accelerator marker ("&File" → "File", "&&" → "&"). */
    static QString removeAcceleratorMarker(const QString &label);

    /** The application's translation domain; null when the application set none. */
    static QByteArray applicationDomain();
    /** Sets the application's domain, used by zi18n() and zi18nc(). */
    static void setApplicationDomain(const QByteArray &domain);
    /** Whether the application's domain has a catalog for @p language (e.g. "de"). */
    static bool isApplicationTranslatedInto(const QString &language);
    /** Binds the catalogs of @p domain to @p path (which holds \<lang\>/LC_MESSAGES/\<domain\>.mo). */
    static void addDomainLocaleDir(const QByteArray &domain, const QString &path);
    /** The languages translations are looked up in, most preferred first. */
    static QStringList languages();

private:
    explicit ZLocalizedString(ZLocalizedStringPrivate *d);
    friend ZVELM_EXPORT ZLocalizedString zi18nd(const char *domain, const char *text);
    friend ZVELM_EXPORT ZLocalizedString zi18ndc(const char *domain, const char *context, const char *text);
    friend ZVELM_EXPORT ZLocalizedString zi18ndp(const char *domain, const char *singular, const char *plural);
    friend ZVELM_EXPORT ZLocalizedString zi18ndcp(
        const char *domain, const char *context, const char *singular, const char *plural);
    friend class ZLocalizedStringPrivate;
    ZLocalizedString withArgument(const QString &text, const qlonglong *number = nullptr) const;
    std::unique_ptr<ZLocalizedStringPrivate> d;
};

Q_DECLARE_METATYPE(ZLocalizedString)

/** A message of @p domain. */
ZVELM_EXPORT ZLocalizedString zi18nd(const char *domain, const char *text);
/** A message of @p domain with a context. */
ZVELM_EXPORT ZLocalizedString zi18ndc(const char *domain, const char *context, const char *text);
/** A plural message of @p domain; the first number substitution picks the form. */
ZVELM_EXPORT ZLocalizedString zi18ndp(const char *domain, const char *singular, const char *plural);
/** A plural message of @p domain with a context. */
ZVELM_EXPORT ZLocalizedString zi18ndcp(
    const char *domain, const char *context, const char *singular, const char *plural);
/** A message of the application's domain. */
ZVELM_EXPORT ZLocalizedString zi18n(const char *text);
ZVELM_EXPORT ZLocalizedString zi18nc(const char *context, const char *text);
ZVELM_EXPORT ZLocalizedString zi18np(const char *singular, const char *plural);
ZVELM_EXPORT ZLocalizedString zi18ncp(const char *context, const char *singular, const char *plural);

#endif
