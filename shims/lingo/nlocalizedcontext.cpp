#include "nlocalizedcontext.h"

#include <QCoreApplication>

namespace {
QString argumentText(const QVariant &value)
{
    bool integral = false;
    const qlonglong number = value.toLongLong(&integral);
    if (integral && value.typeId() != QMetaType::QString) {
        return QString::number(number);
    }
    return value.toString();
}

// Replaces %1..%99 in one pass; placeholders without a value stay as written.
QString substitute(const QString &text, const QVariantList &values)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size() && text.at(i + 1).isDigit() && text.at(i + 1) != u'0') {
            qsizetype end = i + 1;
            int index = 0;
            while (end < text.size() && text.at(end).isDigit() && end - i <= 2) {
                index = index * 10 + text.at(end).digitValue();
                ++end;
            }
            if (index <= values.size() && values.at(index - 1).isValid()) {
                result += argumentText(values.at(index - 1));
                i = end - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

QString translate(const QString &domain, const QString &context, const QString &text)
{
    const QByteArray scope = (domain + QChar(0x4) + context).toUtf8();
    return QCoreApplication::translate(scope.constData(), text.toUtf8().constData());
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
    if (m_domain == domain) {
        return;
    }
    m_domain = domain;
    Q_EMIT translationDomainChanged();
}

QString NLocalizedContext::i18n(const QString &text, const QVariant &a1, const QVariant &a2, const QVariant &a3,
                                const QVariant &a4, const QVariant &a5) const
{
    return substitute(translate(m_domain, QString(), text), {a1, a2, a3, a4, a5});
}

QString NLocalizedContext::i18nc(const QString &context, const QString &text, const QVariant &a1, const QVariant &a2,
                                 const QVariant &a3, const QVariant &a4, const QVariant &a5) const
{
    return substitute(translate(m_domain, context, text), {a1, a2, a3, a4, a5});
}

QString NLocalizedContext::i18np(const QString &singular, const QString &plural, const QVariant &n, const QVariant &a2,
                                 const QVariant &a3, const QVariant &a4, const QVariant &a5) const
{
    const QString text = n.toLongLong() == 1 ? singular : plural;
    return substitute(translate(m_domain, QString(), text), {n, a2, a3, a4, a5});
}
