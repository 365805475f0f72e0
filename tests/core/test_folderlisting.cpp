/*
 * Checks three related things: matching file names against wildcard masks, listing a folder into
 * folders and files, and choosing start places from a mount table. The mask and mount tests work
 * on tables written out here, so apart from the last check their results don't depend on the
 * machine. The listing tests build a real folder in a TempDir and compare whole lists, so order
 * and leftovers count as much as membership.
 */
#include "core/folderlisting.h"
#include "support/restrictions.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace karven;
using karven::test::TempDir;

namespace {

TEST(FileMask, MatchesLetterCaseAsUsersExpect)
{
    // The whole name has to match, so x.ini.bak fails *.ini although it contains .ini. A semicolon
    // separates alternatives, and *.* also takes names without a dot, such as README.
    const struct
    {
        QString name;
        QString mask;
        bool matches;
    } cases[] = {
        {u"x.ini"_s, u"*.ini"_s, true},     {u"X.INI"_s, u"*.ini"_s, true},
        {u"x.Ini"_s, u"*.INI"_s, true},     {u"x.ini.bak"_s, u"*.ini"_s, false},
        {u"xini"_s, u"*.ini"_s, false},     {u".ini"_s, u"*.ini"_s, true},
        {u"notes.TXT"_s, u"*.txt"_s, true}, {u"notes.txt"_s, u"*.ini"_s, false},
        {u"README"_s, u"*.*"_s, true},      {u".profile"_s, u"*.*"_s, true},
        {u"a.b.c"_s, u"*.*"_s, true},       {u"x.ini"_s, u"*.txt;*.ini"_s, true},
        {u"[x].ini"_s, u"*.ini"_s, true},   {u"x.ini"_s, u"?.ini"_s, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileMaskMatches(c.name, c.mask), c.matches)
            << c.name.toStdString() << " " << c.mask.toStdString();
}

TEST(FolderListing, FoldersWithParentFirstAndFilesOfTheMask)
{
    // The names tell a sort that ignores letter case from one by character code: by code, Zeta
    // would come before sub. The folder alpha.ini fits the mask and must still end up among the
    // folders.
    TempDir dir;
    for (const char* name : {"b.ini", "A.INI", "c.txt", ".hidden.ini", "README", "x.ini.bak"})
        dir.write(QString::fromUtf8(name), "x");
    for (const char* name : {"sub", "Zeta", ".config", "alpha.ini"})
        QDir(dir.path()).mkdir(QString::fromUtf8(name));

    FolderListing listing;
    ASSERT_TRUE(listFolder(dir.path(), u"*.ini"_s, listing));
    // The mask applies to files alone: .config and sub don't fit *.ini and are listed all the
    // same.
    EXPECT_EQ(listing.folders,
              (QStringList{u".."_s, u".config"_s, u"alpha.ini"_s, u"sub"_s, u"Zeta"_s}));
    EXPECT_EQ(listing.files, (QStringList{u".hidden.ini"_s, u"A.INI"_s, u"b.ini"_s}))
        << "a folder matching the mask is not a file";
    // The same listing is passed in again; the exact comparison below would fail if the earlier
    // entries were kept and added to.
    ASSERT_TRUE(listFolder(dir.path(), u"*.*"_s, listing));
    EXPECT_EQ(listing.files, (QStringList{u".hidden.ini"_s, u"A.INI"_s, u"b.ini"_s, u"c.txt"_s,
                                          u"README"_s, u"x.ini.bak"_s}));

    ASSERT_TRUE(listFolder(u"/"_s, u"*.*"_s, listing));
    EXPECT_FALSE(listing.folders.contains(u".."_s)) << "the root has no parent";
}

TEST(FolderListing, AFolderThatCannotBeReadGivesTheReason)
{
    TempDir dir;
    FolderListing listing;
    const Status missing = listFolder(dir.file(u"gone"_s), u"*.*"_s, listing);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.message(), dir.file(u"gone"_s) + u": No such file or directory"_s);

    // Root reads any folder; a plain user does not.
    const test::PlainUser plainUser(dir.path());
    const QString closed = dir.file(u"closed"_s);
    ASSERT_TRUE(QDir().mkdir(closed));
    // With the read bit gone, the owner can no longer list the folder, though it exists.
    ASSERT_TRUE(QFile::setPermissions(closed, QFileDevice::WriteOwner));
    const Status denied = listFolder(closed, u"*.*"_s, listing);
    ASSERT_FALSE(denied);
    EXPECT_EQ(denied.message(), closed + u": Permission denied"_s);
    // Gives the permissions back before plainUser and dir are destroyed, so the closed folder
    // can't hinder clearing up.
    QFile::setPermissions(closed,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(StartPlaces, RootHomeAndTheFileSystemsAUserWouldPick)
{
    // Each row holds mount path, device, file system type and label. The type alone can't decide:
    // vfat occurs at /boot/efi, which is left out, and at the stick, which is kept.
    const QList<MountEntry> mounts = {
        {u"/"_s, "/dev/sda1", "ext4", QString()},
        {u"/proc"_s, "proc", "proc", QString()},
        {u"/sys/fs/cgroup"_s, "cgroup2", "cgroup2", QString()},
        {u"/dev/shm"_s, "tmpfs", "tmpfs", QString()},
        {u"/run/user/1000"_s, "tmpfs", "tmpfs", QString()},
        {u"/boot/efi"_s, "/dev/sda2", "vfat", QString()},
        {u"/snap/core/1"_s, "/dev/loop3", "squashfs", QString()},
        {u"/media/ann/STICK"_s, "/dev/sdb1", "vfat", u"STICK"_s},
        {u"/home"_s, "/dev/sda3", "ext4", QString()},
        {u"/mnt/share"_s, "server:/export", "nfs4", QString()},
        {u"/mnt/win"_s, "//host/c", "cifs", QString()},
        {u"/home"_s, "/dev/sda3", "ext4", QString()}, // mounted twice
        {u"/data/"_s, "/dev/sdc1", "xfs", QString()},
        {u"/var/lib/docker/overlay2/x/merged"_s, "overlay", "overlay", QString()},
    };
    // Root and home come first, the rest by path. /data/ loses its closing slash, the repeated
    // /home appears once, and the label STICK is added to the shown text but not to the path.
    EXPECT_EQ(startPlaces(u"/home/ann"_s, mounts),
              (QList<StartPlace>{{u"/"_s, u"/"_s},
                                 {u"/home/ann"_s, u"/home/ann"_s},
                                 {u"/data"_s, u"/data"_s},
                                 {u"/home"_s, u"/home"_s},
                                 {u"/media/ann/STICK"_s, u"/media/ann/STICK [STICK]"_s},
                                 {u"/mnt/share"_s, u"/mnt/share"_s},
                                 {u"/mnt/win"_s, u"/mnt/win"_s}}));
    // Root's home is a folder like any other; a home that is the root is listed once.
    EXPECT_EQ(startPlaces(u"/"_s, {}), (QList<StartPlace>{{u"/"_s, u"/"_s}}));
    // This machine's list starts the same way, whatever it mounts.
    const QList<StartPlace> here = startPlaces();
    // Stops before here[1] is read from a shorter list; two entries need a home other than the
    // root.
    ASSERT_GE(here.size(), 2);
    EXPECT_EQ(here[0].path, u"/"_s);
    EXPECT_EQ(here[1].path, QDir::homePath());
}

} // namespace
