/*
 * Turns source texts into translated strings through glibc's gettext. The zi18n functions only
 * record domain, context and texts; each subs() returns a copy with one more argument, and nothing
 * is looked up until toString(), which resolves the arguments, fetches the template and fills its
 * placeholders. Before a lookup, prepare() binds the domain to its catalog directory and notices a
 * changed LANGUAGE. The application domain, the bound directories and the last seen language are
 * shared by the whole process under one mutex.
 */
#include "zlocalizedstring.h"
#include "zvelmdebug_p.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QVector>

#include <dlfcn.h>
#include <libintl.h>
#include <locale.h>

#include <optional>

// glibc serves cached catalogs until this counter moves; bumping it after the
// language changes makes the next lookup load the new catalogs.
extern "C" int _nl_msg_cat_cntr;

namespace
{
const char s_libraryDomain[] = "zvelm5";

// The mutex guards the other fields. It is not recursive, so code that holds it must not call
// applicationDomain() or prepare().
struct State
{
    QMutex mutex;
    QByteArray applicationDomain;
    // A key that is present also tells prepare() that the domain needs no more binding, even when
    // its directory is empty.
    QHash<QByteArray, QString> boundDirs;
    QByteArray lastLanguage;
    // Lets the first prepare() record LANGUAGE without moving the catalog counter.
    bool lastLanguageKnown = false;
};

State &state()
{
    static State s;
    return s;
}

// Looks for the library's own catalog, because a share/locale directory may hold only those of
// other programs. A missing directory lists no entries and gives false.
bool hasLibraryCatalog(const QString &localeDir)
{
    const QDir dir(localeDir);
    const QStringList languages = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &language : languages) {
        if (QFileInfo::exists(dir.filePath(language + QLatin1String("/LC_MESSAGES/zvelm5.mo")))) {
            return true;
        }
    }
    return false;
}

// The library's own catalogs: the build tree while the library runs from there,
// else beside the installed library (so a moved prefix still works), else the
// configured installation prefix; ZVELM_LOCALEDIR overrides all of them.
QString libraryLocaleDir()
{
    const QString overridden = qEnvironmentVariable("ZVELM_LOCALEDIR");
    if (!overridden.isEmpty()) {
        return overridden;
    }
    Dl_info info;
    // dladdr() on a function of this library reports the file it was loaded from.
    if (dladdr(reinterpret_cast<void *>(&libraryLocaleDir), &info) && info.dli_fname) {
        const QString library = QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
#ifdef ZVELM_BUILD_LOCALEDIR
        const QString buildLocale = QStringLiteral(ZVELM_BUILD_LOCALEDIR);
        const QString buildRoot = QFileInfo(QFileInfo(buildLocale).absolutePath()).canonicalFilePath();
        // The added slash keeps siblings out: with the root /src/build, a library in
        // /src/build-old does not match.
        if (!buildRoot.isEmpty() && library.startsWith(buildRoot + QLatin1Char('/'))) {
            return buildLocale;
        }
#endif
        // <prefix>/lib or <prefix>/lib/<multiarch>
        QDir dir = QFileInfo(library).absoluteDir();
        // For /opt/z/lib/x86_64-linux-gnu the first step tries /opt/z/lib/share/locale and the
        // second /opt/z/share/locale; for /opt/z/lib the first step already reaches the prefix.
        for (int level = 0; level < 3 && dir.cdUp(); ++level) {
            const QString candidate = dir.filePath(QStringLiteral("share/locale"));
            if (hasLibraryCatalog(candidate)) {
                return candidate;
            }
        }
    }
    return QStringLiteral(ZVELM_INSTALL_LOCALEDIR);
}

// The caller must hold the mutex of s. Binding again replaces the directory both in gettext and in
// boundDirs, so the two stay in step.
void bindLocked(State &s, const QByteArray &domain, const QString &dir)
{
    bindtextdomain(domain.constData(), QFile::encodeName(dir).constData());
    bind_textdomain_codeset(domain.constData(), "UTF-8");
    s.boundDirs.insert(domain, dir);
}

// Makes sure the domain's catalogs are found and that a changed LANGUAGE is honoured.
void prepare(const QByteArray &domain)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    if (!s.boundDirs.contains(domain)) {
        if (domain == s_libraryDomain) {
            bindLocked(s, domain, libraryLocaleDir());
        } else {
            // keep the system's directory, but ask for UTF-8 text
            bind_textdomain_codeset(domain.constData(), "UTF-8");
            // A null directory asks for the current binding without changing it.
            const char *dir = bindtextdomain(domain.constData(), nullptr);
            s.boundDirs.insert(domain, dir ? QFile::decodeName(dir) : QString());
        }
    }
    const QByteArray language = qgetenv("LANGUAGE");
    if (!s.lastLanguageKnown || language != s.lastLanguage) {
        if (s.lastLanguageKnown) {
            ++_nl_msg_cat_cntr;
        }
        s.lastLanguage = language;
        s.lastLanguageKnown = true;
    }
}

// One substitution: either finished text, or a message with the padding to apply once it is
// translated.
struct Argument
{
    QString text;
    std::optional<ZLocalizedString> message; // translated lazily with the outer message
    int fieldWidth = 0;
    QChar fill;
};
} // namespace

class ZLocalizedStringPrivate
{
public:
    QByteArray domain; // null: the application's domain
    QByteArray context;
    QByteArray text;
    // Null means that the message has no plural; an empty text that is not null still makes it a
    // plural message.
    QByteArray plural;
    QVector<Argument> arguments;
    // The first integer substitution; while unset, the form for 1 is used.
    std::optional<qlonglong> number;

    QString translatedTemplate() const;
    static QString fill(const QString &text, const QStringList &args);
};

QString ZLocalizedStringPrivate::translatedTemplate() const
{
    const QByteArray dom = domain.isNull() ? ZLocalizedString::applicationDomain() : domain;
    const bool isPlural = !plural.isNull();
    const unsigned long n = number ? static_cast<unsigned long>(*number < 0 ? -*number : *number) : 1;
    const auto untranslated = [&] { return QString::fromUtf8(isPlural && n != 1 ? plural : text); };
    // gettext answers an empty msgid with the catalog's header, so an empty text must not reach
    // it.
    if (dom.isEmpty() || text.isEmpty()) {
        return untranslated();
    }
    prepare(dom);
    const QByteArray key = context.isEmpty() ? text : context + '\004' + text;
    // The plural is passed without the context, since gettext finds a plural entry by its singular
    // key alone.
    const char *result = isPlural ? dngettext(dom.constData(), key.constData(), plural.constData(), n)
                                  : dgettext(dom.constData(), key.constData());
    // gettext hands back the very pointer it was given when it finds nothing, so addresses are
    // compared and not texts.
    if (result == key.constData() || result == plural.constData() || !result) {
        return untranslated(); // not in the catalog: the context must not show
    }
    return QString::fromUtf8(result);
}

// Works in one pass over the template, so a percent sign inside an argument is not expanded: "%1
// of %2" with "%2" and "x" gives "%2 of x". A number without a matching argument stays as written.
QString ZLocalizedStringPrivate::fill(const QString &text, const QStringList &args)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            int j = i + 1;
            int index = 0;
            // Reads at most two digits: in "%123" the index is 12 and the 3 is ordinary text.
            while (j < text.size() && text.at(j).isDigit() && j - i <= 2) {
                index = index * 10 + text.at(j).digitValue();
                ++j;
            }
            if (index >= 1 && index <= args.size()) {
                out += args.at(index - 1);
                i = j - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Allocates even for an empty message, since the other methods use d without a check.
ZLocalizedString::ZLocalizedString()
    : d(new ZLocalizedStringPrivate)
{ }

ZLocalizedString::ZLocalizedString(ZLocalizedStringPrivate *dd)
    : d(dd)
{ }

// A deep copy, which withArgument() relies on to leave the original alone. No move constructor is
// declared, so moving copies too and the source keeps its d.
ZLocalizedString::ZLocalizedString(const ZLocalizedString &other)
    : d(new ZLocalizedStringPrivate(*other.d))
{ }

ZLocalizedString &ZLocalizedString::operator=(const ZLocalizedString &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

// Defaulted here because unique_ptr needs the complete private class to delete it.
ZLocalizedString::~ZLocalizedString() = default;

bool ZLocalizedString::isEmpty() const
{
    return d->text.isEmpty();
}

// Nested messages are translated first, each with its own domain and number. The result is not
// kept, so a call after a language change gives the new text.
QString ZLocalizedString::toString() const
{
    QStringList args;
    args.reserve(d->arguments.size());
    for (const Argument &arg : qAsConst(d->arguments)) {
        const QString text = arg.message ? arg.message->toString() : arg.text;
        if (arg.fieldWidth) {
            // Padding has to wait until here because it depends on the length of the translation.
            args.append(QStringLiteral("%1").arg(text, arg.fieldWidth, arg.fill));
        } else {
            args.append(text);
        }
    }
    return ZLocalizedStringPrivate::fill(d->translatedTemplate(), args);
}

QString ZLocalizedString::untranslatedText() const
{
    return QString::fromUtf8(d->text);
}

// Leaves this message unchanged, so a partly filled one can be reused. Only the first number
// sticks: subs(3).subs(1) fills %1 with 3 and %2 with 1, and picks the form for 3.
ZLocalizedString ZLocalizedString::withArgument(const QString &text, const qlonglong *number) const
{
    ZLocalizedString copy(*this);
    Argument arg;
    arg.text = text;
    copy.d->arguments.append(arg);
    if (number && !copy.d->number) {
        copy.d->number = *number;
    }
    return copy;
}

ZLocalizedString ZLocalizedString::subs(int a, int fieldWidth, int base, QChar fillChar) const
{
    return subs(qlonglong(a), fieldWidth, base, fillChar);
}

ZLocalizedString ZLocalizedString::subs(uint a, int fieldWidth, int base, QChar fillChar) const
{
    return subs(qulonglong(a), fieldWidth, base, fillChar);
}

ZLocalizedString ZLocalizedString::subs(long a, int fieldWidth, int base, QChar fillChar) const
{
    return subs(qlonglong(a), fieldWidth, base, fillChar);
}

ZLocalizedString ZLocalizedString::subs(ulong a, int fieldWidth, int base, QChar fillChar) const
{
    return subs(qulonglong(a), fieldWidth, base, fillChar);
}

ZLocalizedString ZLocalizedString::subs(qlonglong a, int fieldWidth, int base, QChar fillChar) const
{
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, base, fillChar), &a);
}

ZLocalizedString ZLocalizedString::subs(qulonglong a, int fieldWidth, int base, QChar fillChar) const
{
    // The number is stored signed, so larger values are capped for the choice of form only:
    // 9223372036854775808 is still shown in full but counted as one less.
    const qlonglong n
        = a > qulonglong(std::numeric_limits<qlonglong>::max()) ? std::numeric_limits<qlonglong>::max() : qlonglong(a);
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, base, fillChar), &n);
}

ZLocalizedString ZLocalizedString::subs(double a, int fieldWidth, char format, int precision, QChar fillChar) const
{
    // No number is passed on, so a floating-point value does not pick the plural form.
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, format, precision, fillChar));
}

ZLocalizedString ZLocalizedString::subs(const QString &a, int fieldWidth, QChar fillChar) const
{
    return withArgument(fieldWidth ? QStringLiteral("%1").arg(a, fieldWidth, fillChar) : a);
}

ZLocalizedString ZLocalizedString::subs(QChar a, int fieldWidth, QChar fillChar) const
{
    return subs(QString(a), fieldWidth, fillChar);
}

// Keeps the message and not its text, so it follows a later language change. Its own number has no
// effect on the outer plural.
ZLocalizedString ZLocalizedString::subs(const ZLocalizedString &a, int fieldWidth, QChar fillChar) const
{
    ZLocalizedString copy(*this);
    Argument arg;
    arg.message = a;
    arg.fieldWidth = fieldWidth;
    arg.fill = fillChar;
    copy.d->arguments.append(arg);
    return copy;
}

// Drops the marker and lets the next round copy the marked letter as ordinary text: "&Save &&
// E&xit" becomes "Save & Exit".
QString ZLocalizedString::removeAcceleratorMarker(const QString &label)
{
    QString out;
    out.reserve(label.size());
    for (int i = 0; i < label.size(); ++i) {
        const QChar c = label.at(i);
        if (c != QLatin1Char('&')) {
            out += c;
            continue;
        }
        if (i + 1 >= label.size()) {
            break; // a lone marker at the end marks nothing
        }
        const QChar next = label.at(i + 1);
        if (next == QLatin1Char('&')) {
            out += next; // "&&" is a literal ampersand
            ++i;
            continue;
        }
        // "Datei(&F)": the bracketed marker of translations without the letter goes as a whole
        if (i > 0 && label.at(i - 1) == QLatin1Char('(') && i + 2 < label.size() && label.at(i + 2) == QLatin1Char(')')
            && next.isLetterOrNumber() && next.unicode() < 128) {
            // The opening bracket is already in out and is taken back; the skip and the loop's
            // increment then pass the letter and the closing bracket, so "Datei(&F)..." becomes
            // "Datei...".
            out.chop(1);
            i += 2;
            continue;
        }
        if (next.isSpace()) {
            out += c; // "Drag & Drop": not a marker
        }
    }
    return out;
}

QByteArray ZLocalizedString::applicationDomain()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    return s.applicationDomain;
}

// Messages without a domain read this when they are translated, so a change also reaches messages
// that already exist.
void ZLocalizedString::setApplicationDomain(const QByteArray &domain)
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.applicationDomain = domain;
}

void ZLocalizedString::addDomainLocaleDir(const QByteArray &domain, const QString &path)
{
    if (domain.isEmpty()) {
        return;
    }
    State &s = state();
    QMutexLocker lock(&s.mutex);
    // The path is made absolute so that a later change of the working directory does not affect
    // it. The entry in boundDirs keeps prepare() from choosing a directory itself.
    bindLocked(s, domain, QDir(path).absolutePath());
    ++_nl_msg_cat_cntr; // drop what was cached from the old directory
}

// With LANGUAGE=de:fr and LANG=de_DE.UTF-8 the result is de, fr, de_DE, en_US; in the plain C
// locale it is en_US alone.
QStringList ZLocalizedString::languages()
{
    QStringList out;
    const auto add = [&out](const QString &language) {
        if (!language.isEmpty() && !out.contains(language)) {
            out.append(language);
        }
    };
    // The first of these variables that is not empty decides; an empty one counts as unset.
    QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.isEmpty()) {
        locale = qEnvironmentVariable("LC_MESSAGES");
    }
    if (locale.isEmpty()) {
        locale = qEnvironmentVariable("LANG");
    }
    // gettext ignores LANGUAGE in the plain C locale, but not in C.UTF-8
    const bool plainC = locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
    if (!plainC) {
        for (const QString &language : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            add(language);
        }
        // Cuts off the codeset and the modifier: sr_RS.UTF-8@latin becomes sr_RS.
        const QString language = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (language != QLatin1String("C")) {
            add(language);
        }
    }
    add(QStringLiteral("en_US"));
    return out;
}

// Checks the exact folder name, without the fallback from de_DE to de that a gettext lookup makes.
bool ZLocalizedString::isApplicationTranslatedInto(const QString &language)
{
    if (language.isEmpty()) {
        return false;
    }
    if (language == QLatin1String("en_US")) {
        return true; // the language the texts are written in
    }
    const QByteArray domain = applicationDomain();
    if (domain.isEmpty()) {
        return false;
    }
    // Makes sure boundDirs has an entry for the domain before it is read below; it takes the mutex
    // itself, so it must run outside the lock.
    prepare(domain);
    QString dir;
    {
        State &s = state();
        QMutexLocker lock(&s.mutex);
        dir = s.boundDirs.value(domain);
    }
    if (dir.isEmpty()) {
        return false;
    }
    return QFileInfo::exists(dir + QLatin1Char('/') + language + QLatin1String("/LC_MESSAGES/")
        + QFile::decodeName(domain) + QLatin1String(".mo"));
}

// A null domain gives a null byte array, which stands for the application's domain; an empty
// string is not null and leaves the message untranslated.
ZLocalizedString zi18nd(const char *domain, const char *text)
{
    auto *d = new ZLocalizedStringPrivate;
    d->domain = QByteArray(domain);
    d->text = QByteArray(text);
    return ZLocalizedString(d);
}

ZLocalizedString zi18ndc(const char *domain, const char *context, const char *text)
{
    auto *d = new ZLocalizedStringPrivate;
    d->domain = QByteArray(domain);
    d->context = QByteArray(context);
    d->text = QByteArray(text);
    return ZLocalizedString(d);
}

ZLocalizedString zi18ndp(const char *domain, const char *singular, const char *plural)
{
    auto *d = new ZLocalizedStringPrivate;
    d->domain = QByteArray(domain);
    d->text = QByteArray(singular);
    // A null plural becomes empty but not null, so the message still counts as a plural one.
    d->plural = plural ? QByteArray(plural) : QByteArray("");
    return ZLocalizedString(d);
}

ZLocalizedString zi18ndcp(const char *domain, const char *context, const char *singular, const char *plural)
{
    auto *d = new ZLocalizedStringPrivate;
    d->domain = QByteArray(domain);
    d->context = QByteArray(context);
    d->text = QByteArray(singular);
    d->plural = plural ? QByteArray(plural) : QByteArray("");
    return ZLocalizedString(d);
}

// The null domain is resolved in toString() and not here, so a message may be created before
// setApplicationDomain() is called.
ZLocalizedString zi18n(const char *text)
{
    return zi18nd(nullptr, text);
}

ZLocalizedString zi18nc(const char *context, const char *text)
{
    return zi18ndc(nullptr, context, text);
}

ZLocalizedString zi18np(const char *singular, const char *plural)
{
    return zi18ndp(nullptr, singular, plural);
}

ZLocalizedString zi18ncp(const char *context, const char *singular, const char *plural)
{
    return zi18ndcp(nullptr, context, singular, plural);
}
