// Installing the chosen language's translations and translating the logic's texts.
#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QRegularExpression>
#include <QTranslator>

#include <optional>
#include <vector>

#include "clamp_note.h"
#include "text_mark.h"

namespace kinetra {

namespace {

// How many of Kinetra's translations are installed (one per living Translations that found
// its language). With none the texts are shown as written, without a lookup per line.
int installedTranslations = 0;

// The filled texts, each with the pattern that finds its values in a line: its fixed words
// as they are, each %n a value of any length. A pattern is made the first time its text is
// found translated, so that a program shown in English makes none.
struct FilledPattern {
    const char* text;
    std::optional<QRegularExpression> pattern;
};

std::vector<FilledPattern>& FilledPatterns() {
    static std::vector<FilledPattern> patterns = [] {
        std::vector<FilledPattern> all;
        for (const char* text : FilledTexts) all.push_back({text, std::nullopt});
        for (const char* text : ClampNoteTexts) all.push_back({text, std::nullopt});
        return all;
    }();
    return patterns;
}

const QRegularExpression& PatternOf(FilledPattern& filled) {
    if (!filled.pattern) {
        // escape() writes every % as \%.
        QString pattern = QRegularExpression::escape(QString::fromUtf8(filled.text));
        pattern.replace(QRegularExpression(QStringLiteral("\\\\%([1-9])")),
                        QStringLiteral("(.*)"));
        filled.pattern = QRegularExpression(QRegularExpression::anchoredPattern(pattern));
    }
    return *filled.pattern;
}

// Where a line was made by FillText from one of the filled texts: that text translated,
// with the values found in the line put back in, each translated on its own; otherwise null.
QString TranslatedFilled(const QString& line) {
    for (FilledPattern& filledText : FilledPatterns()) {
        const QString translated = QCoreApplication::translate(kTextContext, filledText.text);
        if (translated == QString::fromUtf8(filledText.text)) continue;  // not translated
        const QRegularExpressionMatch match = PatternOf(filledText).match(line);
        if (!match.hasMatch()) continue;
        QString filled;
        for (qsizetype i = 0; i < translated.size(); ++i) {
            const int n = i + 1 < translated.size() ? translated[i + 1].digitValue() : -1;
            if (translated[i] == QLatin1Char('%') && n >= 1 && n <= match.lastCapturedIndex()) {
                filled += Translated(match.captured(n).toStdString());
                ++i;
            } else {
                filled += translated[i];
            }
        }
        return filled;
    }
    return QString();
}

}  // namespace

QStringList ShippedLanguages() {
    return QStringLiteral(KINETRA_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

std::optional<QString> ShippedLanguageCode(const QString& typed) {
    // A locale name of the system: language, then territory or script, then the character
    // set after a dot and a variant after @, which say nothing about the words.
    static const QRegularExpression suffix(QStringLiteral("[.@].*$"));
    const QString name = typed.trimmed().remove(suffix);
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[-_]")));
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]{2,3}$"));
    static const QRegularExpression script(QStringLiteral("^[A-Za-z]{4}$"));
    static const QRegularExpression territory(QStringLiteral("^([A-Za-z]{2}|[0-9]{3})$"));
    if (parts.isEmpty() || !letters.match(parts.constFirst()).hasMatch()) return std::nullopt;
    const QString language = parts.constFirst().toLower();
    if (language != QLatin1String("en") && !ShippedLanguages().contains(language)) {
        return std::nullopt;
    }
    QStringList code{language};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (script.match(part).hasMatch()) {
            code << part.left(1).toUpper() + part.mid(1).toLower();
        } else if (territory.match(part).hasMatch()) {
            code << part.toUpper();
        } else {
            return std::nullopt;
        }
    }
    return code.join(QLatin1Char('_'));
}

QString LanguageChoices() {
    QStringList choices;
    for (const QString& code : QStringList{QStringLiteral("en")} + ShippedLanguages()) {
        choices << QStringLiteral("%1 (%2)").arg(
            code, QLocale::languageToString(QLocale(code).language()));
    }
    return choices.join(QStringLiteral(", "));
}

QString Translated(const std::string& text) {
    if (installedTranslations == 0) {
        QString shown = QString::fromStdString(text);
        if (text.find('\r') != std::string::npos) {
            shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        }
        return shown;
    }
    QStringList lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string line = text.substr(start, end - start);
        QString shown;
        if (!line.empty()) {
            shown = QCoreApplication::translate(kTextContext, line.c_str());
            if (shown == QString::fromStdString(line)) {
                const QString filled = TranslatedFilled(shown);
                if (!filled.isNull()) shown = filled;
            }
        }
        lines << shown;
        if (end == std::string::npos) break;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines.join(QLatin1Char('\n'));
}

Translations::Translations(const std::optional<QString>& code, const QString& directory) {
    const QStringList candidates = code ? QStringList{*code} : QLocale::system().uiLanguages();
    for (const QString& candidate : candidates) {
        const QLocale locale(candidate);
        if (locale.language() == QLocale::C) continue;  // not a language we know
        if (locale.language() == QLocale::English) return;  // the texts' own language
        // "fr-CA" is looked for as kinetra_fr_CA.qm, then as kinetra_fr.qm.
        QString name = candidate;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        auto own = std::make_unique<QTranslator>();
        if (!own->load(QStringLiteral("kinetra_") + name, directory)) continue;
        QCoreApplication::installTranslator(own.get());
        own_ = std::move(own);
        ++installedTranslations;
        language_ = QLocale::languageToCode(locale.language());
        InstallQtTranslation(locale);
        // The read-outs follow the regional settings when they are of the spoken language.
        if (locale.language() != QLocale::system().language()) {
            previousDefault_ = QLocale();
            QLocale::setDefault(locale);
        }
        return;
    }
}

void Translations::InstallQtTranslation(const QLocale& locale) {
    // Qt's own texts come from the system's Qt translations, where they are installed.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
}

Translations::~Translations() {
    if (previousDefault_) QLocale::setDefault(*previousDefault_);
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    if (own_) {
        QCoreApplication::removeTranslator(own_.get());
        --installedTranslations;
    }
}

}  // namespace kinetra
