#pragma once

#include <QString>
#include <QStringList>

// Catalogue lookup and placeholder filling shared by NLocalizedString and NLocalizedContext.
namespace Lingo
{
// The translation of text under context in the catalogue of domain, or text itself.
QString translate(const QString &domain, const QString &context, const QString &text);

// The plural form for n of the message keyed by singular, or the English choice of
// singular (n == 1) and plural when the catalogue has none.
QString translatePlural(const QString &domain, const QString &context, const QString &singular, const QString &plural, qlonglong n);

// Replaces %1 to %99 by the matching argument in one pass; argument text is never scanned
// again. A placeholder without an argument stays as written.
QString substitute(const QString &text, const QStringList &arguments);

void setCatalogueDirectories(const QStringList &directories);
QStringList catalogueDirectories();
}
