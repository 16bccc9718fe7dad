/*
 * Translates text through Qt .qm catalogues, one per domain, and fills numbered placeholders. A
 * domain's catalogue is looked up on first use for the current default locale: language candidates
 * from most to least specific, searched in the custom directories if set, else in every "locale"
 * folder of the generic data locations. The translator, or the lack of one, is cached per domain
 * with its locale and reloaded when the default locale changes; setting directories empties the
 * cache. One mutex guards the cache and directory list, and translate calls hold it for the whole
 * lookup. Untranslated text comes back unchanged.
 */
#include "lingocatalogues_p.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <limits>
#include <memory>

namespace
{
struct Catalogue {
    QLocale locale;
    std::shared_ptr<const QTranslator> translator; // null when the domain has none for this locale
};

struct Catalogues {
    QMutex mutex;
    QHash<QString, Catalogue> byDomain;
    QStringList directories;
    // False means the standard locations are searched instead of directories.
    bool customDirectories = false;
};

Catalogues &catalogues()
{
    static Catalogues instance;
    return instance;
}

QStringList directoriesLocked()
{
    Catalogues &all = catalogues();
    if (all.customDirectories) {
        return all.directories;
    }
    // Looked up again on each call, so folders created later are found on the next load.
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("locale"), QStandardPaths::LocateDirectory);
}

// "de-DE" gives "de_DE" then "de"; "zh-Hant-TW" gives "zh_Hant_TW", "zh_Hant", "zh".
QStringList languageCandidates(const QLocale &locale)
{
    QStringList candidates;
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        while (!language.isEmpty()) {
            // "de-DE" and "de-AT" both yield "de", which is kept only once, after the first.
            if (!candidates.contains(language)) {
                candidates.append(language);
            }
            // With no '_' left, lastIndexOf gives -1, clamped to 0, so the text empties and the
            // loop ends.
            language.truncate(qMax<qsizetype>(0, language.lastIndexOf(u'_')));
        }
    }
    return candidates;
}

std::shared_ptr<const QTranslator> loadCatalogue(const QString &domain, const QLocale &locale)
{
    // A domain names a file in the catalogue directories, never a path.
    if (domain.isEmpty() || domain.contains(u'/') || domain.contains(u'\\')) {
        return {};
    }
    const QStringList directories = directoriesLocked();
    // Languages form the outer loop, so "de_DE" in any directory wins over "de" in an earlier one.
    for (const QString &language : languageCandidates(locale)) {
        for (const QString &directory : directories) {
            const QString path = directory + u'/' + domain + u'_' + language + QStringLiteral(".qm");
            if (!QFileInfo(path).isReadable()) {
                continue;
            }
            auto translator = std::make_shared<QTranslator>();
            if (translator->load(path)) {
                return translator;
            }
            // A readable file that fails to load is skipped and the search goes on.
            qWarning("Could not load the translation catalogue %s.", qPrintable(path));
        }
    }
    return {};
}

// The catalogue of domain for the current default locale, loaded on first use and again
// when the locale changes. Call with the mutex held.
const QTranslator *catalogueLocked(const QString &domain)
{
    Catalogues &all = catalogues();
    // Default-constructed, this is the current default locale.
    const QLocale locale;
    auto it = all.byDomain.find(domain);
    if (it == all.byDomain.end()) {
        // A domain without a catalogue is cached with a null translator, so it is not searched
        // again until the locale or directories change.
        it = all.byDomain.insert(domain, Catalogue{locale, loadCatalogue(domain, locale)});
    } else if (it->locale != locale) {
        *it = Catalogue{locale, loadCatalogue(domain, locale)};
    }
    // Valid only while the mutex is held, since a reload replaces the shared pointer.
    return it->translator.get();
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
}

namespace Lingo
{
QString translate(const QString &domain, const QString &context, const QString &text)
{
    QMutexLocker locker(&catalogues().mutex);
    if (const QTranslator *translator = catalogueLocked(domain)) {
        const QString translated = translator->translate(context.toUtf8().constData(), text.toUtf8().constData());
        if (!translated.isNull()) {
            return translated;
        }
    }
    return text;
}

QString translatePlural(const QString &domain, const QString &context, const QString &singular, const QString &plural, qlonglong n)
{
    QMutexLocker locker(&catalogues().mutex);
    if (const QTranslator *translator = catalogueLocked(domain)) {
        // QTranslator takes an int count; 5,000,000,000 becomes 2,147,483,647 instead of wrapping.
        const int count = int(std::clamp<qlonglong>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        const QString translated = translator->translate(context.toUtf8().constData(), singular.toUtf8().constData(), nullptr, count);
        if (!translated.isNull()) {
            return translated;
        }
    }
    // Without a translation the English rule applies: only exactly 1 takes the singular.
    return n == 1 ? singular : plural;
}

QString substitute(const QString &text, const QStringList &arguments)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // "%0" and a lone '%' are copied as they are.
        if (c == u'%' && i + 1 < text.size() && isAsciiDigit(text.at(i + 1)) && text.at(i + 1) != u'0') {
            qsizetype end = i + 1;
            qsizetype index = 0;
            // At most two digits are read: "%123" means argument 12 followed by "3".
            while (end < text.size() && end - i <= 2 && isAsciiDigit(text.at(end))) {
                index = index * 10 + text.at(end).unicode() - u'0';
                ++end;
            }
            // An index beyond the arguments, such as "%3" with two, leaves the placeholder in the
            // text.
            if (index <= arguments.size()) {
                result += arguments.at(index - 1);
                // The loop's ++i then lands just past the digits.
                i = end - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

void setCatalogueDirectories(const QStringList &directories)
{
    Catalogues &all = catalogues();
    QMutexLocker locker(&all.mutex);
    all.directories = directories;
    // An empty list returns to the standard locations.
    all.customDirectories = !directories.isEmpty();
    // Every domain reloads on its next use from the new directories.
    all.byDomain.clear();
}

QStringList catalogueDirectories()
{
    QMutexLocker locker(&catalogues().mutex);
    return directoriesLocked();
}
}
