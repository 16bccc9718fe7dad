#pragma once

#include "lingo_export.h"

#include <QString>
#include <QStringList>

// A text of a translation domain, with an optional context and the values for its
// placeholders; toString() gives the translated, filled-in text.
//
// Catalogues are Qt translation files named "<domain>_<language>.qm" (for example
// "vantile6_de.qm"), one per domain, whose translation contexts are the texts' contexts
// (the empty context for texts without one). The first language of the default QLocale's
// UI languages that has a catalogue wins.
class LINGO_EXPORT NLocalizedString
{
public:
    NLocalizedString() = default;

    // Each call fills the next placeholder: the first %1, the second %2 and so on.
    [[nodiscard]] NLocalizedString subs(int a, int fieldWidth = 0, int base = 10, QChar fillChar = u' ') const;
    [[nodiscard]] NLocalizedString subs(qlonglong a, int fieldWidth = 0, int base = 10, QChar fillChar = u' ') const;
    [[nodiscard]] NLocalizedString subs(double a, int fieldWidth = 0, char format = 'g', int precision = -1, QChar fillChar = u' ') const;
    [[nodiscard]] NLocalizedString subs(const QString &a, int fieldWidth = 0, QChar fillChar = u' ') const;

    QString toString() const;

    // "&&" becomes "&" and the "&" before any other character goes; a trailing "&" stays.
    static QString removeAcceleratorMarker(const QString &label);

    // Where catalogues are looked for: by default every "locale" folder of the generic data
    // locations. An empty list restores the default.
    static void setCatalogueDirectories(const QStringList &directories);
    static QStringList catalogueDirectories();

private:
    friend LINGO_EXPORT NLocalizedString ni18nd(const char *domain, const char *text);
    friend LINGO_EXPORT NLocalizedString ni18ndc(const char *domain, const char *context, const char *text);

    NLocalizedString(const char *domain, const char *context, const char *text);
    NLocalizedString withArgument(const QString &argument) const;

    QString m_domain;
    QString m_context;
    QString m_text;
    QStringList m_arguments;
};

// The text (UTF-8) of the domain, without a context.
LINGO_EXPORT NLocalizedString ni18nd(const char *domain, const char *text);
// The text (UTF-8) of the domain under the context.
LINGO_EXPORT NLocalizedString ni18ndc(const char *domain, const char *context, const char *text);
