/*
 * Implements a value type that stores a domain, a context, a source text and argument texts, and
 * translates only in toString(). The lookup goes through Lingo::translate, and the stored
 * arguments fill %1, %2 and on through Lingo::substitute. Each subs() overload formats its value
 * with QString::arg and returns a copy with one more argument, so chained calls fill placeholders
 * in call order.
 */
#include "nlocalizedstring.h"

#include "lingocatalogues_p.h"

// A null context from ni18nd converts to an empty string, the context used for texts without one.
NLocalizedString::NLocalizedString(const char *domain, const char *context, const char *text)
    : m_domain(QString::fromUtf8(domain))
    , m_context(QString::fromUtf8(context))
    , m_text(QString::fromUtf8(text))
{
}

NLocalizedString NLocalizedString::withArgument(const QString &argument) const
{
    // Works on a copy, so the original object and any other chain built from it keep their own
    // arguments.
    NLocalizedString copy = *this;
    copy.m_arguments.append(argument);
    return copy;
}

NLocalizedString NLocalizedString::subs(int a, int fieldWidth, int base, QChar fillChar) const
{
    // Formatting happens here, before translation: subs(7, 3, 10, u'0') stores "007".
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, base, fillChar));
}

NLocalizedString NLocalizedString::subs(qlonglong a, int fieldWidth, int base, QChar fillChar) const
{
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, base, fillChar));
}

NLocalizedString NLocalizedString::subs(double a, int fieldWidth, char format, int precision, QChar fillChar) const
{
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, format, precision, fillChar));
}

NLocalizedString NLocalizedString::subs(const QString &a, int fieldWidth, QChar fillChar) const
{
    return withArgument(QStringLiteral("%1").arg(a, fieldWidth, fillChar));
}

QString NLocalizedString::toString() const
{
    // The lookup runs on every call, not at construction.
    return Lingo::substitute(Lingo::translate(m_domain, m_context, m_text), m_arguments);
}

QString NLocalizedString::removeAcceleratorMarker(const QString &label)
{
    QString result;
    result.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QChar c = label.at(i);
        // An '&' as the last character fails the bound check and is kept by the append below.
        if (c == u'&' && i + 1 < label.size()) {
            // "R&&D" gives "R&D" and "Save &As" gives "Save As".
            if (label.at(i + 1) == u'&') {
                result += u'&';
                ++i;
            }
            continue;
        }
        result += c;
    }
    return result;
}

void NLocalizedString::setCatalogueDirectories(const QStringList &directories)
{
    Lingo::setCatalogueDirectories(directories);
}

QStringList NLocalizedString::catalogueDirectories()
{
    return Lingo::catalogueDirectories();
}

NLocalizedString ni18nd(const char *domain, const char *text)
{
    return NLocalizedString(domain, nullptr, text);
}

NLocalizedString ni18ndc(const char *domain, const char *context, const char *text)
{
    return NLocalizedString(domain, context, text);
}
