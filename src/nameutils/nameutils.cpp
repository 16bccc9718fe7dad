#include "nameutils.h"

#include <QHash>
#include <QList>
#include <QQuickStyle>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace
{
// Avatar colours per Qt Quick Controls style; a style without an entry uses "default".
const QHash<QString, QList<QColor>> s_palettes = {
    {QStringLiteral("default"),
     {QColor(0xE9, 0x3A, 0x9A), QColor(0xE9, 0x3D, 0x58), QColor(0xE9, 0x64, 0x3A), QColor(0xEF, 0x97, 0x3C), QColor(0xE8, 0xCB, 0x2D),
      QColor(0xB6, 0xE5, 0x21), QColor(0x3D, 0xD4, 0x25), QColor(0x00, 0xD4, 0x85), QColor(0x00, 0xD3, 0xB8), QColor(0x3D, 0xAE, 0xE9),
      QColor(0xB8, 0x75, 0xDC), QColor(0x92, 0x6E, 0xE4)}},
    // The 500 shades of the Material Design colours, red to deep orange.
    {QStringLiteral("Material"),
     {QColor(0xF4, 0x43, 0x36), QColor(0xE9, 0x1E, 0x63), QColor(0x9C, 0x27, 0xB0), QColor(0x67, 0x3A, 0xB7), QColor(0x3F, 0x51, 0xB5),
      QColor(0x21, 0x96, 0xF3), QColor(0x03, 0xA9, 0xF4), QColor(0x00, 0xBC, 0xD4), QColor(0x00, 0x96, 0x88), QColor(0x4C, 0xAF, 0x50),
      QColor(0x8B, 0xC3, 0x4A), QColor(0xCD, 0xDC, 0x39), QColor(0xFF, 0xEB, 0x3B), QColor(0xFF, 0xC1, 0x07), QColor(0xFF, 0x98, 0x00),
      QColor(0xFF, 0x57, 0x22)}},
};

// The text up to the first grapheme boundary: a letter stays together with its combining marks.
QString firstGrapheme(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end > 0 ? text.left(end) : text;
}

bool hasHanOrHangul(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hangul;
    });
}

bool hasScriptSuitableForInitials(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Inherited:
        case QChar::Script_Latin:
        case QChar::Script_Han:
        case QChar::Script_Hangul:
        case QChar::Script_Cyrillic:
            return true;
        default:
            return false;
        }
    });
}
}

namespace NameUtils
{
QString initialsFromString(const QString &string)
{
    const QString trimmed = string.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }

    QString text = trimmed.normalized(QString::NormalizationForm_D);
    if (text.startsWith(u'#') || text.startsWith(u'@')) {
        text.remove(0, 1);
    }

    // Han and Hangul names are not split into words; the first code unit stands for the name.
    if (hasHanOrHangul(text)) {
        return text.left(1);
    }

    text = text.trimmed();
    const QString part = text.left(text.indexOf(u'('));
    if (part.isEmpty()) {
        return {};
    }
    if (!part.contains(u' ')) {
        return firstGrapheme(part).toUpper();
    }

    const QStringList words = part.split(u' ');
    const QString &first = words.constFirst();
    const QString &last = words.constLast();
    if (first.isEmpty()) {
        return firstGrapheme(last).toUpper();
    }
    if (last.isEmpty()) {
        return firstGrapheme(first).toUpper();
    }
    return (firstGrapheme(first) + firstGrapheme(last)).toUpper();
}

QColor colorsFromString(const QString &string)
{
    // Seed 0: the colour of a name must not change between runs.
    const size_t hash = qHash(string, 0);
    auto entry = s_palettes.constFind(QQuickStyle::name());
    if (entry == s_palettes.cend()) {
        entry = s_palettes.constFind(QStringLiteral("default"));
    }
    const QList<QColor> &palette = *entry;
    // The last colour is never picked; avatars already shown with this rule keep their colour.
    return palette.at(hash % (palette.size() - 1));
}

bool isStringUnsuitableForInitials(const QString &string)
{
    if (string.isEmpty()) {
        return true;
    }
    bool isNumber = false;
    string.toDouble(&isNumber);
    if (isNumber) {
        return true;
    }
    return !hasScriptSuitableForInitials(string);
}
}
