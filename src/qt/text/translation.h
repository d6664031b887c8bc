// The language the program speaks: the one point where shown texts are translated.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QLocale>
#include <QString>

class QTranslator;

namespace kinetra {

// The translation context of every text, in the layers without Qt and in the view.
inline constexpr char kTextContext[] = "Kinetra";

// A text of the window logic or the gas model as it is shown: each line translated on its
// own (empty lines stay empty), the lines joined by LF whether they were split at CR, LF or
// CR LF. Without an installed translation this is the English text.
QString Translated(const std::string& text);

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
