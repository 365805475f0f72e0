// The files a search of folders covers: regular files only, links not followed, path order.

#include "core/fileio.h"
#include "core/folderwalk.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using karven::filesUnder;
using karven::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

TEST(FolderWalk, AFolderStandsForItsRegularFilesInPathOrder)
{
    TempDir dir;
    dir.write(u"f/b.ini"_s, "");
    dir.write(u"f/a/z.ini"_s, "");
    dir.write(u"f/a.ini"_s, "");
    // Capital 'B' (0x42) sorts before 'a' (0x61), so B.ini comes first in the expected list; an
    // order that ignores case would put it after a.ini.
    dir.write(u"f/B.ini"_s, "");
    dir.write(u"elsewhere/e.ini"_s, "");
    // The link leads out of f, so e.ini would show up as f/link/e.ini in the first result if the
    // walk entered links it meets. The same link is passed as an argument further down, where it
    // is entered.
    ASSERT_TRUE(QFile::link(dir.file(u"elsewhere"_s), dir.file(u"f/link"_s)));
    const QString f = dir.file(u"f"_s);
    EXPECT_EQ(filesUnder({f}),
              (QStringList{f + u"/B.ini"_s, f + u"/a.ini"_s, f + u"/a/z.ini"_s, f + u"/b.ini"_s}));
    // Other paths stand for themselves, in the order given; a link given is followed.
    const QString missing = dir.file(u"missing.ini"_s);
    // The result keeps the order of the arguments, as sorting applies only within one folder: "-"
    // stays after the link's file. The missing path comes back unchanged, with no check that it
    // exists.
    EXPECT_EQ(filesUnder({missing, f + u"/link/"_s, u"-"_s, f + u"/a.ini"_s}),
              (QStringList{missing, f + u"/link/e.ini"_s, u"-"_s, f + u"/a.ini"_s}));
    QStringList unreadable;
    EXPECT_EQ(filesUnder({dir.file(u"f/a"_s)},
                         [&](const QString& folder, const QString&) { unreadable.append(folder); }),
              QStringList{f + u"/a/z.ini"_s});
    EXPECT_EQ(unreadable, QStringList());
}

TEST(FolderWalk, LinksFifosAndHiddenFilesDeepDown)
{
    TempDir dir;
    const QString top = dir.file(u"top"_s);
    // mkpath also creates the parents top/b and top/b/deep. top/empty holds nothing and must add
    // no entry of its own to the result.
    for (const QString& folder : {u"top/b/deep/er"_s, u"top/empty"_s, u"elsewhere"_s})
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    for (const QString& file : {u"top/z.ini"_s, u"top/b.txt"_s, u"top/b/y.ini"_s,
                                u"top/b/deep/er/x.ini"_s, u"top/.hidden"_s, u"elsewhere/out.ini"_s})
        dir.write(file, "x");
    // Links are not followed, to files or to folders; a FIFO is no file to search.
    ASSERT_TRUE(QFile::link(dir.file(u"top/z.ini"_s), dir.file(u"top/link.ini"_s)));
    ASSERT_TRUE(QFile::link(dir.file(u"elsewhere"_s), dir.file(u"top/linked"_s)));
    // Opening a FIFO for reading normally blocks until a writer appears, so a listed pipe could
    // hang whoever reads the files found.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(u"top/pipe"_s)).constData(), 0600), 0);
    // "b.txt" before "b/...": the bytes of the paths, '.' before '/'; no second "/" after a
    // folder given with one.
    for (const QString& given : {top, top + u'/'}) {
        EXPECT_EQ(filesUnder({given}),
                  (QStringList{top + u"/.hidden"_s, top + u"/b.txt"_s, top + u"/b/deep/er/x.ini"_s,
                               top + u"/b/y.ini"_s, top + u"/z.ini"_s}));
    }
}

TEST(FolderWalk, FoldersThatCannotBeReadAreToldAndTheRestWalked)
{
    TempDir dir;
    for (const QString& folder : {u"top/closed"_s, u"top/also-closed"_s, u"shut"_s})
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
    // This write has to come before the chmod below, since mode 0 also takes away the right to
    // create files in the folder.
    dir.write(u"top/closed/secret.ini"_s, "x");
    const QString open = dir.write(u"top/open.ini"_s, "x");
    for (const QString& folder : {u"top/closed"_s, u"top/also-closed"_s, u"shut"_s})
        ASSERT_EQ(::chmod(QFile::encodeName(dir.file(folder)).constData(), 0), 0);
    QStringList told;
    QStringList files;
    {
        // Permission bits do not stop root, so the walk runs while this object lives. The inner
        // block ends its lifetime before the expectations run.
        const karven::test::PlainUser plain(dir.path());
        files = filesUnder({dir.file(u"top"_s), dir.file(u"shut"_s)},
                           [&](const QString& folder, const QString& reason) {
                               // Joining path and reason lets one list comparison check which
                               // folders were told, why, in what order, and that none was told
                               // twice.
                               told << folder + u": "_s + reason;
                           });
    }
    EXPECT_EQ(files, QStringList{open});
    const QString denied = karven::systemErrorText(EACCES);
    // Within top, also-closed precedes closed although it was created second; shut comes last
    // because it was the second argument. A given folder that cannot be read is told just like a
    // nested one.
    EXPECT_EQ(told,
              (QStringList{dir.file(u"top/also-closed: "_s) + denied,
                           dir.file(u"top/closed: "_s) + denied, dir.file(u"shut: "_s) + denied}));
}

} // namespace
