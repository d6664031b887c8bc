// The language the program speaks: the one point where shown texts are translated.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace kinetra {

// The translation context of every text, in the layers without Qt and in the view.
inline constexpr char kTextContext[] = "Kinetra";

// A text of the window logic or the gas model as it is shown: each line translated on its
// own (empty lines stay empty), the lines joined by LF whether they were split at CR, LF or
// CR LF. Without an installed translation this is the English text.
QString Translated(const std::string& text);

// The languages whose translations the build carries, as codes in the build's order ("de",
// "fr", "es"). English, the language the texts are written in, is not among them.
QStringList ShippedLanguages();

// A language as a user types it ("DE", "de_de", "de-AT", "de.UTF-8", "en_GB") in the form
// that Translations reads ("de", "de_DE", "de_AT", "en_GB"), or nothing when it names no
// shipped language and not English, or is no language code at all.
std::optional<QString> ShippedLanguageCode(const QString& typed);

// The shipped languages and English for a message in English, each code with its name:
// "en (English), de (German), fr (French), es (Spanish)".
QString LanguageChoices();

// Kinetra's translation and Qt's own (the error box's buttons, the standard context menus)
// for one language, installed for as long as the object lives. English, the language the
// texts are written in, needs none.
class Translations {
public:
    // Where the program's .qm files are compiled in.
    static constexpr char kBuiltIn[] = ":/i18n";

    // Chooses the language from code (such as "de" or "fr_CA") when one is given, otherwise
    // from the system's UI languages, and installs its translations from directory. When
    // Kinetra has no translation there for the language (unknown, English, or a missing .qm
    // file), nothing is installed and the texts stay English, silently. An installed language
    // other than the system's becomes the default locale, so the read-outs take its decimal
    // separator.
    explicit Translations(const std::optional<QString>& code,
                          const QString& directory = QString::fromLatin1(kBuiltIn));
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The installed language as a code ("de", "fr", "es"), or "en" when the texts are English.
    QString Language() const { return language_; }

private:
    void InstallQtTranslation(const QLocale& locale);

    std::unique_ptr<QTranslator> own_, qt_;
    QString language_ = QStringLiteral("en");
    std::optional<QLocale> previousDefault_;  // set when the default locale was changed
};

}  // namespace kinetra
