#ifndef ZLANGUAGEBUTTON_H
#define ZLANGUAGEBUTTON_H

#include <zvelm_export.h>

#include <QWidget>

#include <memory>

class ZLanguageButtonPrivate;

/**
 * A push button with a menu of languages, for choosing one language code
 * (such as "de" or "pt_BR").
 *
 * Languages inserted without a name are shown with their own name for
 * themselves ("Deutsch", "português (Brasil)"), optionally followed by the code.
 */
class ZVELM_EXPORT ZLanguageButton : public QWidget
{
    Q_OBJECT

public:
    /// A button whose menu offers languages.
    explicit ZLanguageButton(QWidget *parent = nullptr);
    /** A button that shows @p text instead of the current language's name. */
    explicit ZLanguageButton(const QString &text, QWidget *parent = nullptr);
    ~ZLanguageButton() override;

    /** Whether entries show their code after the name ("Deutsch (de)"). Off by default. */
    void showLanguageCodes(bool show);

    /**
     * Adds @p languageCode with the shown @p name (empty: the language's own name)
     * at menu position @p index (-1: at the end). A code already present is ignored.
     */
    void insertLanguage(const QString &languageCode, const QString &name = QString(), int index = -1);
    /// Inserts a separator into the menu at @p index (-1: at the end).
    void insertSeparator(int index = -1);

    /// The number of languages offered.
    int count() const;
    /// Removes every language.
    void clear();
    /// Whether @p languageCode is offered.
    bool contains(const QString &languageCode) const;

    /** The chosen code; empty while there are no languages. */
    QString current() const;

    /**
     * Chooses @p languageCode. A code that is not present falls back to its
     * language part ("pt_BR" to "pt"), then to the first entry.
     */
    void setCurrentItem(const QString &languageCode);

    /** The name shown for @p languageCode (what insertLanguage() made of it). */
    QString nameOf(const QString &languageCode) const;

Q_SIGNALS:
    /** The user picked @p languageCode from the menu. */
    void activated(const QString &languageCode);

private:
    std::unique_ptr<ZLanguageButtonPrivate> const d_ptr;
    Q_DECLARE_PRIVATE(ZLanguageButton)
};

#endif
