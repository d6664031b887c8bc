// Access keys chosen from the captions, so that a menu added later, or a translated caption,
// gets one without a table to keep in step.
#include "menu_keys.h"

namespace kinetra {

namespace {

bool CanBeKey(QChar c) { return c.isLetterOrNumber(); }

}  // namespace

QString AccessKeys::Mark(const QString& caption) {
    // "&&" is a literal ampersand, not a mark.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        taken_ += caption[i + 1].toLower();
        return caption;
    }
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (caption[i] == QLatin1Char('&')) {
            ++i;  // the second of "&&"
            continue;
        }
        if (!CanBeKey(c) || taken_.contains(c.toLower())) continue;
        taken_ += c.toLower();
        QString marked = caption;
        marked.insert(i, QLatin1Char('&'));
        return marked;
    }
    return caption;
}

QString AccessKeys::MarkFree(const QString& caption) {
    QString plain;  // the caption without its own mark, "&&" kept
    bool ownTaken = false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            if (caption[i + 1] == QLatin1Char('&')) {
                plain += QLatin1String("&&");
            } else {
                ownTaken = taken_.contains(caption[i + 1].toLower());
                plain += caption[i + 1];
            }
            ++i;
            continue;
        }
        plain += caption[i];
    }
    return Mark(ownTaken ? plain : caption);
}

QKeySequence ShortcutKey(const std::string& text) {
    return QKeySequence(QString::fromStdString(text), QKeySequence::PortableText);
}

}  // namespace kinetra
