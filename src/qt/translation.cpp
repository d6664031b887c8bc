// Installing the chosen language's translations and translating the logic's texts.
#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace kinetra {

QString Translated(const std::string& text) {
    QStringList lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string line = text.substr(start, end - start);
        lines << (line.empty() ? QString()
                               : QCoreApplication::translate(kTextContext, line.c_str()));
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
    if (own_) QCoreApplication::removeTranslator(own_.get());
}

}  // namespace kinetra
