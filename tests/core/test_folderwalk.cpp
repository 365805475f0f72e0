// The files a search of folders covers.

#include "core/folderwalk.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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
    dir.write(u"f/B.ini"_s, "");
    dir.write(u"elsewhere/e.ini"_s, "");
    ASSERT_TRUE(QFile::link(dir.file(u"elsewhere"_s), dir.file(u"f/link"_s)));
    const QString f = dir.file(u"f"_s);
    EXPECT_EQ(filesUnder({f}),
              (QStringList{f + u"/B.ini"_s, f + u"/a.ini"_s, f + u"/a/z.ini"_s, f + u"/b.ini"_s}));
    // Other paths stand for themselves, in the order given; a link given is followed.
    const QString missing = dir.file(u"missing.ini"_s);
    EXPECT_EQ(filesUnder({missing, f + u"/link/"_s, u"-"_s, f + u"/a.ini"_s}),
              (QStringList{missing, f + u"/link/e.ini"_s, u"-"_s, f + u"/a.ini"_s}));
    QStringList unreadable;
    EXPECT_EQ(filesUnder({dir.file(u"f/a"_s)},
                         [&](const QString& folder, const QString&) { unreadable.append(folder); }),
              QStringList{f + u"/a/z.ini"_s});
    EXPECT_EQ(unreadable, QStringList());
}

} // namespace
