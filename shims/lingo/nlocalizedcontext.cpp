/*
 * Implements the QML-facing translation calls. Each call looks up the text in the catalogues of
 * m_domain, under the given context or the empty one, through Lingo::translate or
 * Lingo::translatePlural. It then fills the placeholders with Lingo::substitute. Before that, the
 * QVariant arguments are turned into a list of texts: whole-number doubles print without a decimal
 * part, and trailing unset arguments are dropped.
 */
#include "nlocalizedcontext.h"

#include "lingocatalogues_p.h"

#include <cmath>

namespace
{
QString argumentText(const QVariant &value)
{
    // QML numbers arrive as doubles: 12.0 prints "12", 2.5 prints "2.5".
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double number = value.toDouble();
        // NaN and infinities fail isfinite. The magnitude bound keeps the cast within qlonglong,
        // so 1e20 and 2.5 both fall back to toString().
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 1e15) {
            return QString::number(qlonglong(number));
        }
    }
    // Integers, strings and every other type use QVariant's own conversion.
    return value.toString();
}

// The given values up to the last valid one; a missing value leaves its placeholder alone.
QStringList argumentTexts(std::initializer_list<const QVariant *> values)
{
    QStringList texts;
    qsizetype count = 0;
    for (const QVariant *value : values) {
        // An unset value before a set one becomes an empty entry, so the values after it keep
        // their placeholder numbers.
        texts.append(value->isValid() ? argumentText(*value) : QString());
        if (value->isValid()) {
            // count follows the length up to the last set value. With a1 set, a2 unset, a3 set and
            // the rest unset, count ends at 3 and the second entry is empty.
            count = texts.size();
        }
    }
    // Trailing unset values are cut, so in that example %4 and %5 get no argument.
    texts.resize(count);
    return texts;
}
}

NLocalizedContext::NLocalizedContext(QObject *parent)
    : QObject(parent)
{
}

QString NLocalizedContext::translationDomain() const
{
    return m_domain;
}

void NLocalizedContext::setTranslationDomain(const QString &domain)
{
    // Emits translationDomainChanged only on an actual change.
    if (m_domain == domain) {
        return;
    }
    m_domain = domain;
    Q_EMIT translationDomainChanged();
}

QString NLocalizedContext::i18n(const QString &text, const QVariant &a1, const QVariant &a2, const QVariant &a3, const QVariant &a4,
                                const QVariant &a5) const
{
    // Passes the empty context, which is the one texts without a context are looked up under.
    return Lingo::substitute(Lingo::translate(m_domain, QString(), text), argumentTexts({&a1, &a2, &a3, &a4, &a5}));
}

QString NLocalizedContext::i18nc(const QString &context, const QString &text, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                                 const QVariant &a4, const QVariant &a5) const
{
    return Lingo::substitute(Lingo::translate(m_domain, context, text), argumentTexts({&a1, &a2, &a3, &a4, &a5}));
}

QString NLocalizedContext::i18np(const QString &singular, const QString &plural, const QVariant &n, const QVariant &a2, const QVariant &a3,
                                 const QVariant &a4, const QVariant &a5) const
{
    // Same as i18ncp with the empty context.
    return i18ncp(QString(), singular, plural, n, a2, a3, a4, a5);
}

QString NLocalizedContext::i18ncp(const QString &context, const QString &singular, const QString &plural, const QVariant &n,
                                  const QVariant &a2, const QVariant &a3, const QVariant &a4, const QVariant &a5) const
{
    // n does two jobs. As a whole number it picks the plural form, and through argumentText it
    // also fills %1, so 3.0 from QML prints as 3.
    const QString text = Lingo::translatePlural(m_domain, context, singular, plural, n.toLongLong());
    return Lingo::substitute(text, argumentTexts({&n, &a2, &a3, &a4, &a5}));
}
