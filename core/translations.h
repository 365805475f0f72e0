#pragma once

#include "apppaths.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>
#include <type_traits>

class QTranslator;

namespace karven {

// The languages the user asked for, most wanted first, read as gettext reads them: the list
// in LANGUAGE (colon-separated), unless the messages locale is C or POSIX; else the messages
// locale itself, the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty. Each
// without its codeset and modifier ("de_DE.UTF-8@euro" is "de_DE"). Empty for C and POSIX.
QStringList requestedLanguages(const QProcessEnvironment& environment);

// The file of the program's catalog for those languages in the folder: for each language in
// turn karven_<language>.qm, then karven_<its first part>.qm ("de_AT", then "de"). English is
// the program's own language: a search that reaches it, or finds nothing, gives none (empty).
QString catalogFile(const QString& folder, const QStringList& languages);

// The catalogs of one run, installed into the application for as long as the object lives:
// the program's own (a file catalogFile found) and Qt's of the same language, for the
// buttons of the standard boxes and dialogs.
class InstalledTranslations
{
public:
    explicit InstalledTranslations(const QString& catalog);
    ~InstalledTranslations();
    InstalledTranslations(const InstalledTranslations&) = delete;
    InstalledTranslations& operator=(const InstalledTranslations&) = delete;

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};

// Installs the catalogs of the environment's language from the translations folder of the
// program (AppPaths::translationsFolder: it depends on where the program is alone, so the
// catalogs come before any other of its paths and their texts) and Qt's; nothing for English or
// a language without a catalog. Needs the application object.
std::unique_ptr<InstalledTranslations> installTranslations(
    const QString& programFile,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Changes whenever catalogs go in or out (InstalledTranslations: the program's only way).
quint64 catalogsGeneration();

// The text make() gives (a tr() call), made once per thread for each set of installed catalogs:
// for the texts that a walk makes at every entry, where the catalogs' lookup would be a good
// part of the step.
template <typename Make> const QString& translatedOnce(Make make)
{
    // Each lambda is a type of its own, with a text of its own; two functions of one type
    // would share theirs.
    static_assert(std::is_class_v<Make>, "make is a lambda");
    struct Made
    {
        quint64 generation = 0; // none: catalogsGeneration() starts at 1
        QString text;
    };
    thread_local Made made;
    if (const quint64 now = catalogsGeneration(); made.generation != now) {
        made.text = make();
        made.generation = now;
    }
    return made.text;
}

// The language whose catalog is installed ("de"), empty while the program speaks English:
// what a window that shows the locale's own names (a calendar's day names) follows.
QString uiLanguage();

} // namespace karven
