/*
 * Follows the way from environment variables to translated text: which languages are asked for,
 * which catalog file serves them, and what the program shows once it is installed. Installed
 * catalogs act on the whole process, through QCoreApplication::translate, and last as long as the
 * object installTranslations returns. So each successful install here sits in a block of its own,
 * and the English state is checked again after it. The install tests need the built program's
 * folder with its German catalog.
 */
#include "core/translations.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace karven;
using karven::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// Starts from an empty environment, so the language settings of the machine running the tests
// cannot change a result.
QProcessEnvironment environmentOf(std::initializer_list<std::pair<const char*, const char*>> vars)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : vars)
        environment.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    return environment;
}

TEST(RequestedLanguages, AreReadAsGettextReadsThem)
{
    // The first of LC_ALL, LC_MESSAGES and LANG that is not empty gives the locale. LANGUAGE then
    // takes its place, unless that locale is C or POSIX. With LANGUAGE=de::fr:de and
    // LANG=de_DE.UTF-8 the result is de, fr: the empty entry and the second de go, and de_DE is
    // not added.
    const struct
    {
        const char* what;
        QProcessEnvironment environment;
        QStringList languages;
    } cases[] = {
        {"LANG alone", environmentOf({{"LANG", "de_DE.UTF-8"}}), {u"de_DE"_s}},
        {"LC_MESSAGES over LANG",
         environmentOf({{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}}),
         {u"de_AT"_s}},
        {"LC_ALL over both",
         environmentOf({{"LANG", "fr_FR"}, {"LC_MESSAGES", "de_AT"}, {"LC_ALL", "it_IT.UTF-8"}}),
         {u"it_IT"_s}},
        {"an empty variable counts as unset",
         environmentOf({{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8"}}),
         {u"de_DE"_s}},
        {"LANGUAGE lists them, most wanted first",
         environmentOf({{"LANGUAGE", "fr:de_CH:de"}, {"LANG", "en_US.UTF-8"}}),
         {u"fr"_s, u"de_CH"_s, u"de"_s}},
        {"empty and repeated entries of LANGUAGE go",
         environmentOf({{"LANGUAGE", "de::fr:de"}, {"LANG", "de_DE.UTF-8"}}),
         {u"de"_s, u"fr"_s}},
        {"the C locale ignores LANGUAGE", environmentOf({{"LANGUAGE", "de"}, {"LANG", "C"}}), {}},
        {"so does POSIX", environmentOf({{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}}), {}},
        {"no locale at all is C", environmentOf({{"LANGUAGE", "de"}}), {}},
        {"C.UTF-8 is not C to gettext",
         environmentOf({{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}),
         {u"de"_s}},
        {"C.UTF-8 alone asks for no language", environmentOf({{"LANG", "C.UTF-8"}}), {}},
        {"codeset and modifier dropped",
         environmentOf({{"LANG", "sr_RS.UTF-8@latin"}}),
         {u"sr_RS"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(requestedLanguages(c.environment), c.languages) << c.what;
}

TEST(CatalogFile, FullNameThenLanguageUntilEnglish)
{
    TempDir dir;
    // Empty files will do, as only the choice of a path is tested and no catalog is loaded.
    const QString german = dir.write(u"karven_de.qm"_s, "");
    const QString brazilian = dir.write(u"karven_pt_BR.qm"_s, "");
    QDir().mkpath(dir.file(u"karven_fr.qm"_s)); // a folder is no catalog
    // Each language is tried by its full name and then without its country before the next one has
    // its turn. So fr_FR passes over the folder named like a catalog, and de_AT ends at
    // karven_de.qm. pt_PT does not settle for the Brazilian file, and an English entry ends the
    // search even with de behind it.
    const struct
    {
        QStringList languages;
        QString file;
    } cases[] = {
        {{u"de_DE"_s}, german},
        {{u"de"_s}, german},
        {{u"fr_FR"_s, u"de_AT"_s}, german},
        {{u"pt_BR"_s}, brazilian},
        {{u"pt_PT"_s}, QString()},
        {{u"en_GB"_s, u"de"_s}, QString()}, // English is the program's own
        {{u"en"_s, u"de"_s}, QString()},
        {{}, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogFile(dir.path(), c.languages), c.file)
            << c.languages.join(u':').toStdString();
    }
    EXPECT_EQ(catalogFile(QString(), {u"de"_s}), QString());
}

// Looks the text up anew at each call. Context and source text together are the key into the
// catalog, and without a match the English source comes back.
QString aboutTitle()
{
    return QCoreApplication::translate("karven::AboutBox", "About KARVEN");
}

// This context is one of Qt's own, so the text shows whether Qt's catalog was installed along with
// the program's.
QString yesButton()
{
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

// The same text kept from one call to the next.
QString keptAboutTitle()
{
    return translatedOnce([] { return aboutTitle(); });
}

TEST(InstallTranslations, FromTheBuildFolderAndFromAnInstalledPrefix)
{
    const AppPaths build = AppPaths::forProgram(QStringLiteral(KARVEN_PROGRAM));
    // Fatal, because the catalog copied below comes from this folder.
    ASSERT_FALSE(build.translationsFolder().isEmpty()) << "the build puts the catalogs beside";

    // An installation: the catalogs in share/karven/translations, the programs in bin/ and
    // the helpers in libexec/karven/, none of them beside the catalogs.
    TempDir prefix;
    const QString installed = prefix.file(u"share/karven/translations"_s);
    // QFile::copy does not create missing folders.
    QDir().mkpath(installed);
    // Only the program's own catalog is copied, so under the prefix Qt's texts must be found
    // elsewhere.
    ASSERT_TRUE(QFile::copy(build.translationsFolder() + u"/karven_de.qm"_s,
                            installed + u"/karven_de.qm"_s));
    // The two programs under the prefix are paths without a file behind them: only their place
    // matters for finding the catalogs.
    const QString programs[] = {QStringLiteral(KARVEN_PROGRAM), prefix.file(u"bin/karven"_s),
                                prefix.file(u"libexec/karven/karven-ini-print"_s)};
    const QProcessEnvironment german = environmentOf({{"LANG", "de_DE.UTF-8"}});
    for (const QString& program : programs) {
        SCOPED_TRACE(program.toStdString());
        // Fills the kept text in English before anything is installed. Without this call the
        // German check below would not show that a text already kept is renewed.
        EXPECT_EQ(keptAboutTitle(), u"About KARVEN"_s);
        {
            const auto translations = installTranslations(program, german);
            ASSERT_TRUE(translations);
            EXPECT_EQ(aboutTitle(), u"Über KARVEN"_s);
            EXPECT_EQ(keptAboutTitle(), u"Über KARVEN"_s) << "a kept text follows the catalogs";
            EXPECT_EQ(yesButton(), u"&Ja"_s) << "Qt's own catalog of the same language";
            // The language of the catalog in use, not the de_DE that was asked for.
            EXPECT_EQ(uiLanguage(), u"de"_s);
        }
        EXPECT_EQ(aboutTitle(), u"About KARVEN"_s) << "removed with the object";
        EXPECT_EQ(keptAboutTitle(), u"About KARVEN"_s);
        EXPECT_EQ(yesButton(), u"&Yes"_s);
        EXPECT_EQ(uiLanguage(), QString());

        // English needs no catalog and xx has none. Both give an empty result and leave the texts
        // as they were.
        EXPECT_FALSE(installTranslations(program, environmentOf({{"LANG", "en_US.UTF-8"}})));
        EXPECT_FALSE(installTranslations(program, environmentOf({{"LANG", "xx_YY.UTF-8"}})));
        EXPECT_EQ(aboutTitle(), u"About KARVEN"_s);
    }
}

TEST(InstallTranslations, TheHelpFollowsTheLanguage)
{
    // The build puts every help file beside the programs, as an installation puts them into
    // its data folder.
    const AppPaths build = AppPaths::forProgram(QStringLiteral(KARVEN_PROGRAM));
    EXPECT_EQ(QFileInfo(build.helpFile()).fileName(), u"KARVENE.HLP"_s);
    {
        const auto translations =
            installTranslations(build.programFile, environmentOf({{"LANG", "de_DE.UTF-8"}}));
        ASSERT_TRUE(translations);
        // The same AppPaths object, made before the install, now names the German file: the help
        // file is worked out at each call and not stored.
        EXPECT_EQ(build.helpFile(), build.programFolder() + u"/KARVEN_de.HLP"_s);
    }
    // With the catalogs gone, the English help is named again.
    EXPECT_EQ(QFileInfo(build.helpFile()).fileName(), u"KARVENE.HLP"_s);
}

} // namespace
