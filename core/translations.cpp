/*
 * Picks the interface language from the environment and keeps the matching catalogs installed.
 * installTranslations takes the languages in order of wish from requestedLanguages, lets
 * catalogFile look for a file, and hands that file to an InstalledTranslations object, which puts
 * the catalogs in and takes them out again when it is destroyed. Both steps raise a shared
 * counter, by which translatedOnce knows that its kept texts are old.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <atomic>

namespace karven {

namespace {

// The destructor clears this and restores no earlier value, so two InstalledTranslations must not
// overlap.
QString g_uiLanguage;
std::atomic<quint64> g_catalogsGeneration{1};

// "de_DE.UTF-8@euro" is "de_DE".
QString withoutCodesetAndModifier(const QString& locale)
{
    const qsizetype end = locale.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    return end < 0 ? locale : locale.left(end);
}

bool isCLocale(const QString& locale)
{
    return locale == QLatin1String("C") || locale == QLatin1String("POSIX");
}

// The language of a catalog file: karven_de.qm is "de".
QString catalogLanguage(const QString& catalog)
{
    // Takes all after the first underscore, so karven_de_AT.qm gives "de_AT".
    return QFileInfo(catalog).completeBaseName().section(u'_', 1);
}

} // namespace

QStringList requestedLanguages(const QProcessEnvironment& environment)
{
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment.value(QLatin1String(variable));
        if (!messages.isEmpty())
            break;
    }
    // An unset locale is C; C and POSIX promise English, whatever LANGUAGE says.
    if (messages.isEmpty() || isCLocale(messages))
        return {};
    const QString list = environment.value(QStringLiteral("LANGUAGE"));
    const QStringList asked =
        list.isEmpty() ? QStringList{messages} : list.split(u':', Qt::SkipEmptyParts);
    QStringList languages;
    for (const QString& entry : asked) {
        const QString language = withoutCodesetAndModifier(entry);
        // The codeset is cut before this test, so an entry "C.UTF-8" is dropped as well.
        // "de_AT:de:C:de" gives "de_AT" and "de".
        if (!language.isEmpty() && !isCLocale(language) && !languages.contains(language))
            languages.append(language);
    }
    return languages;
}

QString catalogFile(const QString& folder, const QStringList& languages)
{
    // Without this an empty folder would make the search look in the root folder.
    if (folder.isEmpty())
        return QString();
    for (const QString& language : languages) {
        const QString base = language.section(u'_', 0, 0);
        if (base == QLatin1String("en"))
            return QString();
        for (const QString& name : {language, base}) {
            const QString file = folder + QStringLiteral("/karven_") + name + QStringLiteral(".qm");
            if (QFileInfo(file).isFile())
                return file;
        }
    }
    return QString();
}

InstalledTranslations::InstalledTranslations(const QString& catalog)
    : m_program(std::make_unique<QTranslator>()), m_qt(std::make_unique<QTranslator>())
{
    // A catalog that does not load leaves the language and the counter as they were.
    if (!m_program->load(catalog))
        return;
    QCoreApplication::installTranslator(m_program.get());
    g_uiLanguage = catalogLanguage(catalog);
    // Qt's catalog of the same language: the buttons of the standard boxes and dialogs.
    if (m_qt->load(QStringLiteral("qtbase_") + g_uiLanguage,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qt.get());
    // Raised after the catalogs are in: a text made meanwhile carries the old number and is made
    // again.
    ++g_catalogsGeneration;
}

InstalledTranslations::~InstalledTranslations()
{
    QCoreApplication::removeTranslator(m_qt.get());
    QCoreApplication::removeTranslator(m_program.get());
    g_uiLanguage.clear();
    ++g_catalogsGeneration;
}

quint64 catalogsGeneration()
{
    // Relaxed is enough for seeing that the number changed; it orders no other data between
    // threads.
    return g_catalogsGeneration.load(std::memory_order_relaxed);
}

std::unique_ptr<InstalledTranslations> installTranslations(const QString& programFile,
                                                           const QProcessEnvironment& environment)
{
    AppPaths program;
    program.programFile = QFileInfo(programFile).absoluteFilePath();
    const QString catalog =
        catalogFile(program.translationsFolder(), requestedLanguages(environment));
    if (catalog.isEmpty())
        return nullptr;
    return std::make_unique<InstalledTranslations>(catalog);
}

QString uiLanguage()
{
    return g_uiLanguage;
}

} // namespace karven
