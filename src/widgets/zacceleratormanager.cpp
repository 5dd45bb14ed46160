/*
 * Gives the texts of a widget tree keyboard accelerators that do not clash. manage() lets
 * TreeWalker collect buttons, group boxes, labels, tabs and actions into a tree of Scope objects,
 * and process() then goes through that tree from the top down, choosing letters with
 * assignAccelerators() and writing back the texts that changed. The set of used letters is what
 * ties the scopes together: a stacked page avoids the letters of its surroundings, a menu starts
 * with none. The changes of the latest run are kept as HTML table rows for last_manage().
 */
#include "zacceleratormanager.h"
#include "zacceleratormanager_p.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidgetAction>

#include <memory>
#include <vector>

namespace VeskoPrivate
{
// Splits a text into what is shown, the index of the marked character in it, and the tail from the
// first tab on, which in menus holds the shortcut. "Save && E&xit\tCtrl+Q" gives plain "Save &
// Exit", accel 8 and tail "\tCtrl+Q".
ZAccelText ZAccelText::parse(const QString &text)
{
    ZAccelText result;
    const int tab = text.indexOf(QLatin1Char('\t'));
    const int end = tab < 0 ? text.size() : tab;
    result.tail = text.mid(end);
    for (int i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            result.plain += c;
            continue;
        }
        if (i + 1 < end && text.at(i + 1) == QLatin1Char('&')) {
            result.plain += c;
            ++i;
        } else if (i + 1 < end && result.accel < 0) {
            // The marked character is not in plain yet, so the present size is the index it is
            // about to get.
            result.accel = result.plain.size();
        }
        // a trailing or second single "&" is not shown either
    }
    return result;
}

// Reverses parse(): literal ampersands are doubled again and the tail is put back. An index of -1
// matches no position and so gives a text without a marker.
QString ZAccelText::build(int index) const
{
    QString out;
    out.reserve(plain.size() + tail.size() + 4);
    for (int i = 0; i < plain.size(); ++i) {
        if (i == index) {
            out += QLatin1Char('&');
        }
        const QChar c = plain.at(i);
        out += c;
        if (c == QLatin1Char('&')) {
            out += QLatin1Char('&');
        }
    }
    return out + tail;
}

QString ZAccelText::toHtml() const
{
    if (accel < 0 || accel >= plain.size()) {
        return plain.toHtmlEscaped();
    }
    return plain.left(accel).toHtmlEscaped() + QLatin1String("<u>") + QString(plain.at(accel)).toHtmlEscaped()
        + QLatin1String("</u>") + plain.mid(accel + 1).toHtmlEscaped();
}

namespace
{
// Whatever is neither letter nor digit separates words, so in "don't" the final t counts as a word
// start.
bool isWordStart(const QString &s, int i)
{
    return s.at(i).isLetterOrNumber() && (i == 0 || !s.at(i - 1).isLetterOrNumber());
}

// Lower case makes "S" and "s" the same key, as accelerators ignore case.
QChar keyOf(const QString &s, int i)
{
    return s.at(i).toLower();
}
} // namespace

// Returns the texts in the same order with markers unique among themselves and against used, which
// also receives the new letters. For "&Open", "&Options", "Print" and an empty set, Open keeps o
// and Options loses it; the first pass gives p to Print, the second finds t for Options, so the
// result is "&Open", "Op&tions", "&Print".
QStringList assignAccelerators(const QStringList &texts, QSet<QChar> *used)
{
    std::vector<ZAccelText> parsed;
    parsed.reserve(texts.size());
    for (const QString &t : texts) {
        parsed.push_back(ZAccelText::parse(t));
    }
    const int n = int(parsed.size());
    std::vector<int> chosen(n, -1);

    // existing markers stay where they are unique; of a clash the first one wins
    for (int i = 0; i < n; ++i) {
        const ZAccelText &p = parsed[i];
        // A marker on a space is treated as if there were none, so the entry gets a letter below
        // if one is free.
        if (p.accel >= 0 && p.accel < p.plain.size() && !p.plain.at(p.accel).isSpace()) {
            const QChar key = keyOf(p.plain, p.accel);
            if (!used->contains(key)) {
                used->insert(key);
                chosen[i] = p.accel;
            }
        }
    }
    // word starts first for everyone, so that a later entry keeps its initial
    // rather than losing it to an earlier entry's second letter
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            if (chosen[i] >= 0) {
                continue;
            }
            const QString &s = parsed[i].plain;
            for (int k = 0; k < s.size(); ++k) {
                // Pass 0 accepts word starts only, pass 1 any letter or digit. An entry whose
                // characters are all taken stays at -1 and ends up without a marker.
                if (!s.at(k).isLetterOrNumber() || (pass == 0 && !isWordStart(s, k))) {
                    continue;
                }
                const QChar key = keyOf(s, k);
                if (!used->contains(key)) {
                    used->insert(key);
                    chosen[i] = k;
                    break;
                }
            }
        }
    }

    QStringList result;
    result.reserve(n);
    for (int i = 0; i < n; ++i) {
        // An unchanged choice returns the original string rather than a rebuilt one, so stray
        // ampersands survive and process() sees no difference.
        result.append(chosen[i] == parsed[i].accel ? texts.at(i) : parsed[i].build(chosen[i]));
    }
    return result;
}
} // namespace VeskoPrivate

using VeskoPrivate::ZAccelText;

namespace
{
const char noAccelProperty[] = "_z_noAccel";

// One thing carrying an accelerator: a widget's own text, a tab, or a menu action.
struct Item
{
    enum Kind { Button, GroupBox, Label, Tab, Action };
    Kind kind;
    // Guarded, because setting one text may run code that deletes another object; a vanished one
    // reads as empty and ignores writes.
    QPointer<QObject> object;
    // Index into the tab bar, used for the kind Tab only.
    int tab = -1;

    QString text() const
    {
        if (!object) {
            return QString();
        }
        switch (kind) {
        case Button:
            return static_cast<QAbstractButton *>(object.data())->text();
        case GroupBox:
            return static_cast<QGroupBox *>(object.data())->title();
        case Label:
            return static_cast<QLabel *>(object.data())->text();
        case Tab:
            return static_cast<QTabBar *>(object.data())->tabText(tab);
        case Action:
            return static_cast<QAction *>(object.data())->text();
        }
        return QString();
    }

    void setText(const QString &text) const
    {
        if (!object) {
            return;
        }
        switch (kind) {
        case Button:
            static_cast<QAbstractButton *>(object.data())->setText(text);
            break;
        case GroupBox:
            static_cast<QGroupBox *>(object.data())->setTitle(text);
            break;
        case Label:
            static_cast<QLabel *>(object.data())->setText(text);
            break;
        case Tab:
            static_cast<QTabBar *>(object.data())->setTabText(tab, text);
            break;
        case Action:
            static_cast<QAction *>(object.data())->setText(text);
            break;
        }
    }
};

// Entries whose accelerators must differ; child scopes also avoid the letters of
// their parent unless they are separate levels (menus).
struct Scope
{
    std::vector<Item> items;
    std::vector<std::unique_ptr<Scope>> children;
    bool inheritsLetters = true;
};

// Widgets also carry the Hidden state before they are first shown. Requiring the explicit flag as
// well lets a dialog be managed before show() while still leaving out what was hidden on purpose.
bool explicitlyHidden(const QWidget *w)
{
    return w->testAttribute(Qt::WA_WState_Hidden) && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

class TreeWalker
{
public:
    std::unique_ptr<Scope> forWidget(QWidget *root)
    {
        if (auto *menu = qobject_cast<QMenu *>(root)) {
            return forMenu(menu);
        }
        auto scope = std::make_unique<Scope>();
        addOwnItems(root, scope.get());
        walk(root, scope.get());
        return scope;
    }

private:
    std::unique_ptr<Scope> forMenu(QMenu *menu)
    {
        auto scope = std::make_unique<Scope>();
        // An open menu takes the keys itself, so its letters need not differ from those of the
        // window or the parent menu.
        scope->inheritsLetters = false;
        // A menu reachable in several ways is collected once; this also ends the recursion if
        // menus refer to each other in a circle.
        if (visitedMenus.contains(menu)) {
            return scope;
        }
        visitedMenus.insert(menu);
        // The mark covers this menu's own entries only; its submenus are still visited and are
        // asked for their own mark.
        const bool skip = ZAcceleratorManager::hasNoAccel(menu);
        const QList<QAction *> actions = menu->actions();
        for (QAction *a : actions) {
            if (a->isSeparator() || !a->isVisible() || qobject_cast<QWidgetAction *>(a)) {
                continue;
            }
            if (!skip && !a->text().isEmpty()) {
                scope->items.push_back({Item::Action, a});
            }
            if (QMenu *sub = a->menu()) {
                scope->children.push_back(forMenu(sub));
            }
        }
        return scope;
    }

    // Adds the texts of w itself, not those of its children, to scope. A widget marked with
    // setNoAccel() contributes no text, but its menus are followed all the same.
    void addOwnItems(QWidget *w, Scope *scope)
    {
        if (!ZAcceleratorManager::hasNoAccel(w)) {
            if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                auto *tool = qobject_cast<QToolButton *>(w);
                // a tool button showing an action takes its text from the action
                if (!(tool && tool->defaultAction()) && !button->text().isEmpty()) {
                    scope->items.push_back({Item::Button, w});
                }
            } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
                if (!box->title().isEmpty()) {
                    scope->items.push_back({Item::GroupBox, w});
                }
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                const bool rich = label->textFormat() == Qt::RichText
                    || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                // QLabel treats an ampersand as a marker only when it has a buddy, and in rich
                // text the ampersand may begin an entity such as "&lt;", so other labels are left
                // out.
                if (label->buddy() && !rich && !label->text().isEmpty()) {
                    scope->items.push_back({Item::Label, w});
                }
            } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    if (tabs->isTabVisible(i) && !tabs->tabText(i).isEmpty()) {
                        scope->items.push_back({Item::Tab, w, i});
                    }
                }
            } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
                const QList<QAction *> actions = bar->actions();
                for (QAction *a : actions) {
                    if (!a->isSeparator() && a->isVisible() && !a->text().isEmpty()) {
                        scope->items.push_back({Item::Action, a});
                    }
                }
            }
        }
        // menus reachable from here are levels of their own
        if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            const QList<QAction *> actions = bar->actions();
            for (QAction *a : actions) {
                if (a->menu() && a->isVisible()) {
                    scope->children.push_back(forMenu(a->menu()));
                }
            }
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            if (button->menu()) {
                scope->children.push_back(forMenu(button->menu()));
            }
        }
    }

    // Goes depth first in the order of children(), which decides who wins when two entries want
    // the same letter.
    void walk(QWidget *w, Scope *scope)
    {
        if (auto *stack = qobject_cast<QStackedWidget *>(w)) {
            // only one page shows at a time, so pages may share letters
            for (int i = 0; i < stack->count(); ++i) {
                QWidget *page = stack->widget(i);
                auto pageScope = std::make_unique<Scope>();
                // Pages are taken without asking explicitlyHidden(), since the stack itself hides
                // those that are not current.
                addOwnItems(page, pageScope.get());
                walk(page, pageScope.get());
                scope->children.push_back(std::move(pageScope));
            }
            return;
        }
        const QObjectList children = w->children();
        for (QObject *o : children) {
            if (!o->isWidgetType()) {
                continue;
            }
            auto *c = static_cast<QWidget *>(o);
            // Child windows such as dialogs are separate levels. Popup menus are windows as well
            // and are reached through menu bars, push buttons and parent menus instead.
            if (c->isWindow() || explicitlyHidden(c)) {
                continue;
            }
            addOwnItems(c, scope);
            walk(c, scope);
        }
    }

    QSet<QMenu *> visitedMenus;
};

struct Report
{
    QString added;
    QString changed;
    QString removed;
};

// The set is passed by value, so each scope extends a copy of its own. If a dialog uses o and c,
// two pages of a stack inside it may both take n, but neither gets o or c.
void process(const Scope &scope, QSet<QChar> used, Report *report)
{
    QStringList texts;
    texts.reserve(int(scope.items.size()));
    for (const Item &item : scope.items) {
        texts.append(item.text());
    }
    // Settles the whole scope before the children are visited, because they must avoid all of its
    // letters.
    const QStringList result = VeskoPrivate::assignAccelerators(texts, &used);
    for (int i = 0; i < texts.size(); ++i) {
        if (result.at(i) == texts.at(i)) {
            continue;
        }
        const ZAccelText before = ZAccelText::parse(texts.at(i));
        const ZAccelText after = ZAccelText::parse(result.at(i));
        // Texts without a difference were skipped above, so a missing marker before means one was
        // added, and a missing marker after means one was lost to a clash.
        if (before.accel < 0) {
            report->added += QLatin1String("<tr><td>") + after.toHtml() + QLatin1String("</td></tr>");
        } else if (after.accel < 0) {
            report->removed += QLatin1String("<tr><td>") + before.toHtml() + QLatin1String("</td></tr>");
        } else {
            report->changed += QLatin1String("<tr><td>") + before.toHtml() + QLatin1String("</td><td>") + after.toHtml()
                + QLatin1String("</td></tr>");
        }
        scope.items[i].setText(result.at(i));
    }
    for (const auto &child : scope.children) {
        // The copy handed down already holds this scope's letters.
        process(*child, child->inheritsLetters ? used : QSet<QChar>(), report);
    }
}
} // namespace

class ZAcceleratorManagerPrivate
{
public:
    // One report for the whole process, replaced by each manage() call.
    static Report &lastRun()
    {
        static Report report;
        return report;
    }
};

void ZAcceleratorManager::manage(QWidget *widget)
{
    Report report;
    if (widget) {
        TreeWalker walker;
        const std::unique_ptr<Scope> root = walker.forWidget(widget);
        process(*root, QSet<QChar>(), &report);
    }
    // Stored even for a null widget, so last_manage() then returns empty strings instead of an
    // older result.
    ZAcceleratorManagerPrivate::lastRun() = report;
}

void ZAcceleratorManager::last_manage(QString &added, QString &changed, QString &removed)
{
    const Report &report = ZAcceleratorManagerPrivate::lastRun();
    added = report.added;
    changed = report.changed;
    removed = report.removed;
}

void ZAcceleratorManager::setNoAccel(QWidget *widget)
{
    if (widget) {
        // A dynamic property on this widget alone: its children do not inherit it and still get
        // accelerators.
        widget->setProperty(noAccelProperty, true);
    }
}

bool ZAcceleratorManager::hasNoAccel(const QWidget *widget)
{
    return widget && widget->property(noAccelProperty).toBool();
}
