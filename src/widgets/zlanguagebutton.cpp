/*
 * Offers languages as checkable actions in a button's menu, and the menu itself is the store of
 * what is offered. Each action carries the code as its data and the plain name as a property; the
 * visible text is derived from these two. Changes of language, by the user or by code, meet in
 * setCurrent(), which updates the check mark, the stored code and the button text together. Only a
 * pick from the menu also emits activated().
 */
#include "zlanguagebutton.h"
#include "zlanguagebutton_p.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

namespace
{
// The language's name in its own language; the code itself when the toolkit has no name for it.
QString nativeName(const QString &code)
{
    const QLocale locale(code);
    // QLocale falls back to the C locale for a code it does not know.
    if (locale.language() == QLocale::C) {
        return code;
    }
    QString name = locale.nativeLanguageName();
    if (name.isEmpty()) {
        name = QLocale::languageToString(locale.language());
    }
    // QLocale fills in a default country even for a bare language, so without this check "de"
    // would show a country too.
    if (code.contains(QLatin1Char('_'))) {
        const QString country = locale.nativeCountryName();
        if (!country.isEmpty()) {
            name += QStringLiteral(" (") + country + QLatin1Char(')');
        }
    }
    return name;
}
} // namespace

QAction *ZLanguageButtonPrivate::findAction(const QString &code) const
{
    const auto actions = menu->actions();
    for (QAction *a : actions) {
        // A separator has no data and reads as an empty code, so without the first test an empty
        // code would match it. Languages never have an empty code, as insertLanguage() refuses it.
        if (!a->isSeparator() && a->data().toString() == code) {
            return a;
        }
    }
    return nullptr;
}

QString ZLanguageButtonPrivate::shownText(QAction *action) const
{
    const QString name = action->property("_z_languageName").toString();
    const QString code = action->data().toString();
    // When the name is the code itself, as for an unknown language, the code is not repeated as in
    // "xx (xx)".
    return showCodes && name != code ? name + QStringLiteral(" (") + code + QLatin1Char(')') : name;
}

// A null action means that no language is left. This method never emits activated(); that is left
// to the menu handler.
void ZLanguageButtonPrivate::setCurrent(QAction *action)
{
    if (!action) {
        current.clear();
        button->setText(fixedText);
        return;
    }
    // The actions share an exclusive group, so checking one unchecks the previous.
    action->setChecked(true);
    current = action->data().toString();
    QString text = fixedText.isEmpty() ? shownText(action) : fixedText;
    // a literal ampersand in a language name is not an accelerator
    button->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void ZLanguageButtonPrivate::refreshTexts()
{
    const auto actions = menu->actions();
    for (QAction *a : actions) {
        if (!a->isSeparator()) {
            QString text = shownText(a);
            a->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
    }
    // Looks the current language up again so that the button text follows the new setting as well.
    setCurrent(findAction(current));
}

ZLanguageButton::ZLanguageButton(QWidget *parent)
    : ZLanguageButton(QString(), parent)
{ }

ZLanguageButton::ZLanguageButton(const QString &text, QWidget *parent)
    : QWidget(parent)
    , d_ptr(new ZLanguageButtonPrivate(this))
{
    Q_D(ZLanguageButton);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d->fixedText = text;
    d->button = new QPushButton(text, this);
    // setMenu() does not take ownership, so the button is made the parent in order to delete the
    // menu.
    d->menu = new QMenu(d->button);
    d->button->setMenu(d->menu);
    layout->addWidget(d->button);
    setFocusProxy(d->button);
    d->group = new QActionGroup(d->menu);
    d->group->setExclusive(true);
    connect(d->menu, &QMenu::triggered, this, [this, d](QAction *action) {
        if (action->isSeparator()) {
            return;
        }
        // The state is updated first, so a slot that calls current() sees the new code.
        d->setCurrent(action);
        Q_EMIT activated(action->data().toString());
    });
}

ZLanguageButton::~ZLanguageButton() = default;

void ZLanguageButton::showLanguageCodes(bool show)
{
    Q_D(ZLanguageButton);
    if (d->showCodes == show) {
        return;
    }
    d->showCodes = show;
    d->refreshTexts();
}

void ZLanguageButton::insertLanguage(const QString &languageCode, const QString &name, int index)
{
    Q_D(ZLanguageButton);
    // Codes are the lookup key and must stay unique and not empty: current uses the empty string
    // for "no language".
    if (languageCode.isEmpty() || d->findAction(languageCode)) {
        return;
    }
    auto *action = new QAction(d->menu);
    action->setData(languageCode);
    // The name is stored without doubled ampersands or the code, so nameOf() returns it plain and
    // refreshTexts() can rebuild the text at any time.
    action->setProperty("_z_languageName", name.isEmpty() ? nativeName(languageCode) : name);
    action->setCheckable(true);
    d->group->addAction(action);
    QString text = d->shownText(action);
    action->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
    const auto actions = d->menu->actions();
    // The index counts separators too: with "de", a separator and "fr", index 2 inserts before
    // "fr". An index past the end appends.
    if (index < 0 || index >= actions.size()) {
        d->menu->addAction(action);
    } else {
        d->menu->insertAction(actions.at(index), action);
    }
    // The first language inserted becomes current, so current() is not empty while languages are
    // offered.
    if (d->current.isEmpty()) {
        d->setCurrent(action);
    }
}

void ZLanguageButton::insertSeparator(int index)
{
    Q_D(ZLanguageButton);
    const auto actions = d->menu->actions();
    if (index < 0 || index >= actions.size()) {
        d->menu->addSeparator();
    } else {
        d->menu->insertSeparator(actions.at(index));
    }
}

int ZLanguageButton::count() const
{
    Q_D(const ZLanguageButton);
    const auto actions = d->menu->actions();
    return int(std::count_if(actions.cbegin(), actions.cend(), [](QAction *a) { return !a->isSeparator(); }));
}

void ZLanguageButton::clear()
{
    Q_D(ZLanguageButton);
    const auto actions = d->menu->actions();
    // The list is a copy, so removing and deleting actions does not disturb the loop. Separators
    // go as well.
    for (QAction *a : actions) {
        d->menu->removeAction(a);
        delete a;
    }
    // Empties the current code, so that the next language inserted becomes current.
    d->setCurrent(nullptr);
}

bool ZLanguageButton::contains(const QString &languageCode) const
{
    return d_func()->findAction(languageCode) != nullptr;
}

QString ZLanguageButton::current() const
{
    return d_func()->current;
}

void ZLanguageButton::setCurrentItem(const QString &languageCode)
{
    Q_D(ZLanguageButton);
    QAction *action = d->findAction(languageCode);
    // Tries the exact code, then the language part, then the first language. With "de" and "pt"
    // offered, "pt_BR" chooses "pt" and "fr_CA" ends at "de".
    if (!action && languageCode.contains(QLatin1Char('_'))) {
        action = d->findAction(languageCode.section(QLatin1Char('_'), 0, 0));
    }
    if (!action) {
        const auto actions = d->menu->actions();
        for (QAction *a : actions) {
            if (!a->isSeparator()) {
                action = a;
                break;
            }
        }
    }
    // The action is still null when no language is offered, which clears the current one.
    d->setCurrent(action);
}

QString ZLanguageButton::nameOf(const QString &languageCode) const
{
    Q_D(const ZLanguageButton);
    QAction *action = d->findAction(languageCode);
    return action ? action->property("_z_languageName").toString() : QString();
}
