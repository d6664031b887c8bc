// The real windows in every shipped language: nothing cut, nothing overlapping, nothing left
// in English, read-outs with the language's decimal separator; and the fallbacks to English.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

#include "error_box.h"
#include "help_window.h"
#include "law_diagram.h"
#include "loop_and_boxes.h"
#include "measurement_export.h"
#include "measurements.h"
#include "translation.h"
#include "view_fixture.h"
#include "window_fits.h"

using kinetra::Translations;

namespace {

// How to bring a text up to date, for whoever meets a failure here.
const char kHowTo[] =
    "; mark it (KT_TEXT in the layers without Qt, QCoreApplication::translate(\"Kinetra\", ...) "
    "in the view), run scripts/translations and translate it in translations/kinetra_*.ts";

// The translations of one language as its .ts file holds them, source to translation; a
// message without a finished translation is left out.
QHash<QString, QString> ReadTs(const QString& language) {
    QHash<QString, QString> done;
    QFile file(QStringLiteral(KINETRA_TRANSLATIONS_DIR "/kinetra_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) return done;
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            if (finished && !text.isEmpty()) done.insert(source, text);
        } else if (xml.name() != QLatin1String("TS") && xml.name() != QLatin1String("context") &&
                   xml.name() != QLatin1String("message")) {
            xml.skipCurrentElement();
        }
    }
    return done;
}

// Every text that a user can see or hear in the windows: captions, items, memo lines,
// tooltips, accessible names and descriptions, titles and menus, keyed by where it shows.
QHash<QString, QString> ShownTexts(const QList<QWidget*>& windows) {
    QHash<QString, QString> texts;
    auto add = [&texts](const QObject* o, const char* role, const QString& text, int i = 0) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int n = 0; n < lines.size(); ++n) {
            if (lines[n].trimmed().isEmpty()) continue;
            texts.insert(QStringLiteral("%1 %2 %3.%4").arg(o->objectName(),
                                                           QLatin1String(role)).arg(i).arg(n),
                         lines[n]);
        }
    };
    for (QWidget* window : windows) {
        add(window, "title", window->windowTitle());
        QList<QWidget*> all = window->findChildren<QWidget*>();
        all.prepend(window);
        for (QWidget* w : all) {
            if (auto* l = qobject_cast<QLabel*>(w)) add(w, "text", l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) add(w, "text", b->text());
            if (auto* m = qobject_cast<QPlainTextEdit*>(w)) add(w, "text", m->toPlainText());
            if (auto* c = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < c->count(); ++i) add(w, "item", c->itemText(i), i);
            }
            add(w, "tip", w->toolTip());
            add(w, "name", w->accessibleName());
            add(w, "description", w->accessibleDescription());
        }
        for (const QAction* a : window->findChildren<QAction*>()) add(a, "action", a->text());
    }
    return texts;
}

// A text that holds no word of four letters or more: a unit, a symbol, a number or a
// formula, written alike in every language.
bool LanguageNeutral(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}{4,}"));
    return !word.match(text).hasMatch();
}

// The text without its access key: "&File" is "File", "R&&D" is "R&D".
QString WithoutAccessKey(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// Whether the language's translation of a shown text is the text itself. The view gives the
// menus their access keys ("&File" from the source "File"), while a button's source carries
// its own ("&Record"), so the text is looked up both as shown and without its key.
bool WrittenAlike(const QHash<QString, QString>& translated, const QString& shown) {
    const QString plain = WithoutAccessKey(shown);
    return translated.value(shown) == shown || translated.value(plain) == plain;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsInEachLanguage_data();
    void windowsInEachLanguage();
    void linesTranslatedOneByOne_data();
    void linesTranslatedOneByOne();
    void helpKeepsNumbersWithUnits_data();
    void helpKeepsNumbersWithUnits();
    void lawNames_data();
    void lawNames();
    void boxButtons_data();
    void boxButtons();
    void linesInEnglish_data();
    void linesInEnglish();
    void fallsBackToEnglish_data();
    void fallsBackToEnglish();
    void systemLanguage();

private:
    // The fixture's windows, as a pupil meets them in one of the five law modes, with the
    // help window and the About notice shown.
    static QList<QWidget*> OpenWindows(ViewFixture& f, int law);
    QHash<QString, QString> english_[5];  // the English texts in each law mode
    int listOverhang_ = 0;                // pixels, of the English pick list
};

void LanguagesTest::initTestCase() {
    kinetra::PrepareToolkit();
    for (int law = 0; law < 5; ++law) {
        ViewFixture f;
        english_[law] = ShownTexts(OpenWindows(f, law));
        // As designed, "Gas quantity" runs two pixels past the list's field.
        listOverhang_ = std::max(listOverhang_, Overhang(f.widget<QComboBox>("cbResult")));
    }
    QVERIFY2(listOverhang_ <= 2, qPrintable(QString::number(listOverhang_)));
    QVERIFY(english_[0].size() > 50);
}

QList<QWidget*> LanguagesTest::OpenWindows(ViewFixture& f, int law) {
    kinetra::RadioButton* laws[] = {&f.gases().rbIdeal, &f.gases().rbBoyle,
                                    &f.gases().rbAmontons, &f.gases().rbCharles,
                                    &f.gases().rbAvogadro};
    f.showMain();
    f.dispatch([&] {
        laws[law]->SetChecked(true);
        f.gases().mHelpHelp.Click();
        f.gases().mHelpAbout.Click();
    });
    // Every window the program has built, shown or not, and the menus with their items.
    return QApplication::topLevelWidgets();
}

void LanguagesTest::windowsInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("separator");
    QTest::newRow("English, the texts' own language") << QStringLiteral("en") << ".";
    for (const QString& code : QStringLiteral(KINETRA_LANGUAGES).split(QLatin1Char(','))) {
        const QByteArray row = QLocale::languageToString(QLocale(code).language()).toUtf8();
        QTest::newRow(row.constData()) << code << QLocale(code).decimalPoint();
    }
}

void LanguagesTest::windowsInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, separator);
    const Translations translations(language);
    QCOMPARE(translations.Language(), language);
    const QHash<QString, QString> translated = ReadTs(language);

    for (int law = 0; law < 5; ++law) {
        ViewFixture f;
        const QList<QWidget*> windows = OpenWindows(f, law);
        QCOMPARE(f.widget<QLineEdit>("edVolume")->text(), QStringLiteral("22") + separator + "4");
        QCOMPARE(f.widget<QLineEdit>("edPressure")->text(),
                 QStringLiteral("101") + separator + "325");

        const QStringList faults = CutOrOverlapping(windows, listOverhang_);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("in law mode %1: %2")
                                                  .arg(law)
                                                  .arg(faults.join(QStringLiteral("; ")))));

        if (language == QLatin1String("en")) continue;
        const QHash<QString, QString> shown = ShownTexts(windows);
        QCOMPARE(shown.size(), english_[law].size());
        for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
            const QString& text = it.value();
            if (text != english_[law].value(it.key()) || LanguageNeutral(text)) continue;
            // Still the English text: right only where the language writes it the same way.
            QVERIFY2(WrittenAlike(translated, text),
                     qPrintable(QStringLiteral("\"%1\" (%2) is shown in English%3")
                                    .arg(text, it.key(), QLatin1String(kHowTo))));
        }
    }
}

void LanguagesTest::linesTranslatedOneByOne_data() {
    QTest::addColumn<QString>("text");  // of the logic, UTF-8
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << "Reset" << QStringLiteral("Zur\u00fccksetzen");
    QTest::newRow("lines split at CR, an empty line kept")
        << "Help\r\rReset" << QStringLiteral("Hilfe\n\nZur\u00fccksetzen");
    QTest::newRow("CR LF and LF are one break each")
        << "Help\r\nExit\nReset" << QStringLiteral("Hilfe\nBeenden\nZur\u00fccksetzen");
    QTest::newRow("an unknown line stays as it is, its neighbours translated")
        << "Help\rno such text\rExit" << QStringLiteral("Hilfe\nno such text\nBeenden");
    QTest::newRow("a break at the end") << "Exit\r" << QStringLiteral("Beenden\n");
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("a filled text, its value translated too")
        << "Technical reason: Division by zero"
        << QStringLiteral("Technischer Grund: Division durch null");
    QTest::newRow("a filled text with a value that is no text of ours")
        << "Help\nTechnical reason: std::bad_alloc"
        << QStringLiteral("Hilfe\nTechnischer Grund: std::bad_alloc");
}

void LanguagesTest::linesTranslatedOneByOne() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const Translations translations(QStringLiteral("de"));
    QCOMPARE(kinetra::Translated(text.toStdString()), shown);
}

void LanguagesTest::helpKeepsNumbersWithUnits_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    for (const QString& code : QStringLiteral(KINETRA_LANGUAGES).split(QLatin1Char(','))) {
        const QByteArray row = QLocale::languageToString(QLocale(code).language()).toUtf8();
        QTest::newRow(row.constData()) << code;
    }
}

// At every width of the help's text, no line ends with a number whose unit starts the next
// line, and no formula or condition ("T = 273.15 K") is parted at its equals sign.
void LanguagesTest::helpKeepsNumbersWithUnits() {
    QFETCH(QString, language);
    const Translations translations(language);
    ViewFixture f;
    f.dispatch([&] { f.gases().mHelpHelp.Click(); });
    const auto* memo = f.view->HelpWindow().findChild<QPlainTextEdit*>("memoHelp");
    QVERIFY(memo);
    const QStringList paragraphs = memo->document()->toRawText().split(QChar::ParagraphSeparator);
    static const QRegularExpression unit(QStringLiteral("^(K|kPa|L|mol)\\b"));
    static const QRegularExpression number(QStringLiteral("[0-9]\\s*$"));
    QTextOption option;
    option.setWrapMode(memo->wordWrapMode());
    int breaks = 0;
    // From a memo narrower than any the window's frame allows up to the widest screen.
    for (int width = 120; width <= 2000; width += 3) {
        for (const QString& paragraph : paragraphs) {
            QTextLayout layout(paragraph, memo->font());
            layout.setTextOption(option);
            layout.beginLayout();
            QStringList lines;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                lines << paragraph.mid(line.textStart(), line.textLength());
            }
            layout.endLayout();
            for (int i = 0; i + 1 < lines.size(); ++i) {
                ++breaks;
                const QString next = lines[i + 1];
                QVERIFY2(!(number.match(lines[i]).hasMatch() && unit.match(next).hasMatch()) &&
                             !lines[i].trimmed().endsWith(QLatin1Char('=')) &&
                             !next.startsWith(QLatin1Char('=')),
                         qPrintable(QStringLiteral("at %1 pixels: \"%2\" | \"%3\"")
                                        .arg(width)
                                        .arg(lines[i].right(20), next.left(20))));
            }
        }
    }
    QVERIFY(breaks > 1000);
}

// Each law has one short name, of one form in each language, on its button, in the table's
// Law column and as the diagram's curve; the statement opens with its full name.
void LanguagesTest::lawNames_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");  // Boyle, Amontons, Charles, Avogadro, ideal gas
    QTest::newRow("English") << "en"
                             << QStringList{"Boyle\u2019s law", "Amontons\u2019s law",
                                            "Charles\u2019s law", "Avogadro\u2019s law",
                                            "Ideal gas law"};
    QTest::newRow("German") << "de"
                            << QStringList{"Boyle-Mariotte", "Amontons", "Gay-Lussac", "Avogadro",
                                           "Allgemeine Gasgleichung"};
    QTest::newRow("French") << "fr"
                            << QStringList{"Boyle-Mariotte", "Gay-Lussac", "Charles", "Avogadro",
                                           "Gaz parfaits"};
    QTest::newRow("Spanish") << "es"
                             << QStringList{"Boyle-Mariotte", "Gay-Lussac", "Charles", "Avogadro",
                                            "Gases ideales"};
}

void LanguagesTest::lawNames() {
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    const Translations translations(language);
    ViewFixture f;
    f.showMain();
    kinetra::RadioButton* laws[] = {&f.gases().rbBoyle, &f.gases().rbAmontons,
                                    &f.gases().rbCharles, &f.gases().rbAvogadro,
                                    &f.gases().rbIdeal};
    for (int law = 0; law < 5; ++law) {
        const QString name = names[law];
        QCOMPARE(f.widget<QAbstractButton>(laws[law]->Name.c_str())->text(), name);
        f.dispatch([&] {
            laws[law]->SetChecked(true);
            f.measurements().btRecordClick();
        });
        const kinetra::TfMeasurements& m = f.measurements();
        const QString csv = QString::fromStdString(kinetra::Csv(m.Table, m.Texts));
        QVERIFY2(csv.split('\n').value(law + 1).contains(QLatin1Char(',') + name + ','),
                 qPrintable(csv));
        QCOMPARE(QString::fromStdString(kinetra::DiagramOf(f.gases(), m.Texts).CurveName), name);
        // The full name, before the statement's colon, holds the short one.
        const QString statement = f.widget<QPlainTextEdit>("memoLaw")->toPlainText();
        QVERIFY2(statement.section(QLatin1Char(':'), 0, 0).contains(name, Qt::CaseInsensitive),
                 qPrintable(statement));
    }
}

// The error box's Abort ends the program and the exit question's Discard throws the rows
// away: each says so in the program's own words, keeping the standard button's role; the
// count of unsaved rows takes the language's plural form.
void LanguagesTest::boxButtons_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("quit");
    QTest::addColumn<QString>("discard");
    QTest::addColumn<QString>("one");   // the start of the detail for one unsaved row
    QTest::addColumn<QString>("many");  // and for two
    QTest::newRow("English") << "en" << "Quit Kinetra" << "Discard rows"
                             << "1 recorded measurement has not been saved."
                             << "2 recorded measurements have not been saved.";
    QTest::newRow("German") << "de" << "Kinetra beenden" << "Messwerte verwerfen"
                            << "1 erfasster Messwert ist" << "2 erfasste Messwerte sind";
    QTest::newRow("French") << "fr" << "Quitter Kinetra" << "Abandonner les mesures"
                            << "1 mesure relev\u00e9e n\u2019a pas"
                            << "2 mesures relev\u00e9es n\u2019ont pas";
    QTest::newRow("Spanish") << "es" << "Salir de Kinetra" << "Descartar las mediciones"
                             << "1 medici\u00f3n registrada no se ha"
                             << "2 mediciones registradas no se han";
}

void LanguagesTest::boxButtons() {
    QFETCH(QString, language);
    QFETCH(QString, quit);
    QFETCH(QString, discard);
    QFETCH(QString, one);
    QFETCH(QString, many);
    const Translations translations(language);

    QString quitText;
    QMessageBox::ButtonRole quitRole = QMessageBox::InvalidRole;
    AnswerNextBox(QMessageBox::Ok, [&](QMessageBox* box) {
        quitText = box->button(QMessageBox::Abort)->text();
        quitRole = box->buttonRole(box->button(QMessageBox::Abort));
    });
    QVERIFY(!kinetra::ShowErrorBox(nullptr, QStringLiteral("An unexpected error occurred.")));
    QCOMPARE(quitText, quit);
    QCOMPARE(quitRole, QMessageBox::RejectRole);

    ViewFixture f;
    f.showMain();
    f.mainWindow()->findChild<QAction*>(QStringLiteral("mViewMeasurements"))->trigger();
    for (const QString& detail : {one, many}) {
        f.dispatch([&f] { f.measurements().btRecordClick(); });
        QString discardText, shown;
        QMessageBox::ButtonRole discardRole = QMessageBox::InvalidRole;
        AnswerNextBox(QMessageBox::Cancel, [&](QMessageBox* box) {
            discardText = box->button(QMessageBox::Discard)->text();
            discardRole = box->buttonRole(box->button(QMessageBox::Discard));
            shown = box->informativeText();
        });
        f.mainWindow()->findChild<QAction*>(QStringLiteral("mFileExit"))->trigger();
        QCOMPARE(discardText, discard);
        QCOMPARE(discardRole, QMessageBox::DestructiveRole);
        QVERIFY2(shown.startsWith(detail), qPrintable(shown));
    }
}

// Without a translation the texts stay as written, each line break one LF as in a language.
void LanguagesTest::linesInEnglish_data() {
    QTest::addColumn<QString>("text");  // of the logic, UTF-8
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << "Reset" << QStringLiteral("Reset");
    QTest::newRow("lines split at CR, an empty line kept")
        << "Help\r\rReset" << QStringLiteral("Help\n\nReset");
    QTest::newRow("CR LF and LF are one break each")
        << "Help\r\nExit\nReset" << QStringLiteral("Help\nExit\nReset");
    QTest::newRow("LF CR are two") << "Help\n\rExit" << QStringLiteral("Help\n\nExit");
    QTest::newRow("a break at the end") << "Exit\r" << QStringLiteral("Exit\n");
    QTest::newRow("beyond ASCII")
        << "Temperature (\u00b0C)" << QStringLiteral("Temperature (\u00b0C)");
    QTest::newRow("a filled text") << "Technical reason: Division by zero"
                                   << QStringLiteral("Technical reason: Division by zero");
}

void LanguagesTest::linesInEnglish() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(kinetra::Translated(text.toStdString()), shown);
    // A language shown once and gone leaves the texts as written again.
    { const Translations translations(QStringLiteral("de")); }
    QCOMPARE(kinetra::Translated(text.toStdString()), shown);
}

void LanguagesTest::fallsBackToEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("directory");
    const QString builtIn = QString::fromLatin1(Translations::kBuiltIn);
    QTest::newRow("no such language") << QStringLiteral("xx") << builtIn;
    QTest::newRow("empty code") << QString() << builtIn;
    QTest::newRow("a language Kinetra does not speak") << QStringLiteral("ja") << builtIn;
    QTest::newRow("German without its .qm file") << QStringLiteral("de")
                                                  << QStringLiteral("/nonexistent");
}

void LanguagesTest::fallsBackToEnglish() {
    QFETCH(QString, language);
    QFETCH(QString, directory);
    const Translations translations(language, directory);
    QCOMPARE(translations.Language(), QStringLiteral("en"));
    ViewFixture f;
    QCOMPARE(ShownTexts(OpenWindows(f, 0)), english_[0]);
    QCOMPARE(f.widget<QLineEdit>("edVolume")->text(), QStringLiteral("22.4"));
}

// Run with LANGUAGE set (further registrations of this test): the first of its languages
// that Kinetra speaks, or English where that comes first, is chosen, as
// KINETRA_EXPECTED_LANGUAGE says.
void LanguagesTest::systemLanguage() {
    const QString expected = qEnvironmentVariable("KINETRA_EXPECTED_LANGUAGE");
    if (expected.isEmpty()) QSKIP("run by the system_language test");
    const Translations translations(std::nullopt);
    QCOMPARE(translations.Language(), expected);
    // English keeps the regional settings' separator, as the other languages do theirs.
    const QLocale numbers = expected == QLatin1String("en") ? QLocale::system() : QLocale(expected);
    ViewFixture f;
    QCOMPARE(QString::fromStdString(f.gases().DecimalSeparator), numbers.decimalPoint());
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
