/*
 * Checks FindWineSaveFolders on made-up homes that hold Wine prefixes as folders, links and
 * registry files. Each case of the table builds its home, may name a $WINEPREFIX, and lists the
 * folders it expects in order; one test body runs the finder and compares path and name by
 * position. A separate test at the end checks the reported time of the newest save. Expected paths
 * are the real ones behind links, while names show the prefix by which a folder was found.
 */
#include "support/madeuphome.h"

#include "savefolders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// No root such as HKEY_CURRENT_USER here: in Wine the file stands for it. The cases put Save Path
// in user.reg and InstallPath in system.reg.
const QString Key = QStringLiteral("Software\\Blizzard Entertainment\\Diablo II");
// The 32-bit view of a 64-bit prefix is stored as an ordinary key under Wow6432Node.
const QString Key32 = QStringLiteral("Software\\Wow6432Node\\Blizzard Entertainment\\Diablo II");

// A folder the finder must report: relative to the home, and its name.
struct Expected {
    // The folder after links are resolved, which can differ from the path by which the finder
    // reached it.
    QString folder;
    QString name;
};

struct WineCase {
    std::string rule;
    // Builds the home; the steps are chained with &&, so the first one that fails makes the whole
    // setup false and ends the test.
    std::function<bool(const MadeUpHome &)> make;
    // A plain list is enough here, because these folders do not depend on where the home is.
    std::vector<Expected> found;
    // $WINEPREFIX, relative to the home; empty for none.
    QString winePrefix = {};
};

// Makes GoogleTest show the rule of a failed case instead of its bytes.
void PrintTo(const WineCase &c, std::ostream *out)
{
    *out << c.rule;
}

class WineFinderTest : public testing::TestWithParam<WineCase> {};

TEST_P(WineFinderTest, FindsTheFoldersWithSaves)
{
    const WineCase &c = GetParam();
    const MadeUpHome home;
    ASSERT_TRUE(home.IsValid());
    ASSERT_TRUE(c.make(home));
    QProcessEnvironment environment;
    // The variable is left out, not set to an empty string, for cases that do not name a prefix.
    if (!c.winePrefix.isEmpty())
        environment.insert(QStringLiteral("WINEPREFIX"), home.Path(c.winePrefix));
    const QList<SaveFolder> found = FindWineSaveFolders(home.Path(), environment);
    // The loop reads found at each expected index, so a wrong size has to end the test here.
    ASSERT_EQ(std::size_t(found.size()), c.found.size());
    for (std::size_t i = 0; i < c.found.size(); ++i) {
        EXPECT_EQ(found[qsizetype(i)].path, home.Path(c.found[i].folder)) << "folder " << i;
        EXPECT_EQ(found[qsizetype(i)].name, c.found[i].name) << "folder " << i;
        EXPECT_TRUE(found[qsizetype(i)].newestSave.isValid());
    }
}

// Both are relative to a prefix, not to the home; the cases put the prefix's path in front.
const QString X86 = QStringLiteral("drive_c/Program Files (x86)/Diablo II/save");
const QString X64 = QStringLiteral("drive_c/Program Files/Diablo II/save");

// A prefix as wineboot makes it: drive_c and the links of C: and Z:.
bool prefix(const MadeUpHome &home, const QString &path)
{
    home.Folder(path + QStringLiteral("/drive_c/windows"));
    // The target of c: is relative to the folder of the link, dosdevices, so ../drive_c is the
    // prefix's own drive_c. Through z: any absolute Unix path can be written as a Windows path.
    return home.Link(path + QStringLiteral("/dosdevices/c:"), QStringLiteral("../drive_c")) &&
           home.Link(path + QStringLiteral("/dosdevices/z:"), QStringLiteral("/"));
}

INSTANTIATE_TEST_SUITE_P(
    Prefixes, WineFinderTest,
    testing::Values(
        WineCase{"~/.wine, the 32-bit Program Files",
                 [](const MadeUpHome &h) {
                     return prefix(h, ".wine") && h.Save(".wine/" + X86 + "/Hero.d2s");
                 },
                 {{".wine/" + X86, "Diablo II saves (Wine: ~/.wine)"}}},
        WineCase{"$WINEPREFIX, the 64-bit Program Files",
                 [](const MadeUpHome &h) {
                     // This prefix lies in none of the places that the other cases use, so it is
                     // $WINEPREFIX that leads to it.
                     return prefix(h, "prefixes/d2") && h.Save("prefixes/d2/" + X64 + "/a.d2s");
                 },
                 {{"prefixes/d2/" + X64, "Diablo II saves (Wine: ~/prefixes/d2)"}},
                 "prefixes/d2"},
        WineCase{"~/.local/share/wineprefixes/*",
                 [](const MadeUpHome &h) {
                     // Only drive_c is made, without dosdevices: the Program Files folders must be
                     // found without the drive links.
                     return h.Save(".local/share/wineprefixes/lod/" + X86 + "/a.d2s");
                 },
                 {{".local/share/wineprefixes/lod/" + X86,
                   "Diablo II saves (Wine: ~/.local/share/wineprefixes/lod)"}}},
        WineCase{"~/Games/* and ~/Games/*/prefix",
                 [](const MadeUpHome &h) {
                     // In one folder of Games the prefix is the folder itself, in the other it is
                     // one level down, in prefix. The ages of 5 and 10 minutes fix the expected
                     // order.
                     return h.Save("Games/diablo/" + X86 + "/a.d2s", 5) &&
                            h.Save("Games/other/prefix/" + X64 + "/b.d2s", 10);
                 },
                 {{"Games/diablo/" + X86, "Diablo II saves (Wine: ~/Games/diablo)"},
                  {"Games/other/prefix/" + X64, "Diablo II saves (Wine: ~/Games/other/prefix)"}}},
        WineCase{
            "Bottles, also its Flatpak",
            [](const MadeUpHome &h) {
                // The name shows the bottle's own folder, Diablo or Games, and not the path, so
                // both installations are named in the same way.
                return h.Save(".local/share/bottles/bottles/Diablo/" + X86 + "/a.d2s", 5) &&
                       h.Save(".var/app/com.usebottles.bottles/data/bottles/bottles/Games/" + X86 +
                                  "/b.d2s",
                              10);
            },
            {{".local/share/bottles/bottles/Diablo/" + X86, "Diablo II saves (Bottles: Diablo)"},
             {".var/app/com.usebottles.bottles/data/bottles/bottles/Games/" + X86,
              "Diablo II saves (Bottles: Games)"}}},
        WineCase{
            "Steam's compatdata under both of its folders",
            [](const MadeUpHome &h) {
                // The prefix is the pfx folder, but the name takes the number of the folder above
                // it.
                return h.Save(".steam/steam/steamapps/compatdata/2001/pfx/" + X86 + "/a.d2s", 5) &&
                       h.Save(".local/share/Steam/steamapps/compatdata/3002/pfx/" + X64 + "/b.d2s",
                              10);
            },
            {{".steam/steam/steamapps/compatdata/2001/pfx/" + X86, "Diablo II saves (Steam: 2001)"},
             {".local/share/Steam/steamapps/compatdata/3002/pfx/" + X64,
              "Diablo II saves (Steam: 3002)"}}},
        WineCase{"Save Path through the dosdevices link of its drive, in another case",
                 [](const MadeUpHome &h) {
                     // The value says D: and MY SAVES while the disk has d: and My Saves. The
                     // finder must match both without regard to case and report the spelling on
                     // the disk.
                     return prefix(h, ".wine") &&
                            h.Link(".wine/dosdevices/d:", h.Path("media/disk")) &&
                            h.Save("media/disk/My Saves/a.d2s") &&
                            h.Registry(".wine/user.reg", Key, "Save Path", "D:\\MY SAVES\\");
                 },
                 {{"media/disk/My Saves", "Diablo II saves (Wine: ~/.wine)"}}},
        WineCase{
            "Save Path on C: of a prefix without dosdevices: drive_c",
            [](const MadeUpHome &h) {
                // Without dosdevices there is no link to follow for C:, so the finder has to fall
                // back to drive_c.
                return h.Save(".wine/drive_c/users/me/Saved Games/Diablo II/a.d2s") &&
                       h.Registry(".wine/user.reg", Key, "Save Path",
                                  "C:\\users\\me\\Saved Games\\Diablo II\\");
            },
            {{".wine/drive_c/users/me/Saved Games/Diablo II", "Diablo II saves (Wine: ~/.wine)"}}},
        WineCase{"Save Path on another drive without a link: nothing",
                 [](const MadeUpHome &h) {
                     // The fallback is for C: alone. A save waits in drive_c/Saves, so a finder
                     // that just dropped the drive letter would wrongly report it.
                     return h.Save(".wine/drive_c/Saves/a.d2s") &&
                            h.Registry(".wine/user.reg", Key, "Save Path", "E:\\Saves");
                 },
                 {}},
        WineCase{"InstallPath of the 32-bit view in system.reg, with save",
                 [](const MadeUpHome &h) {
                     // The subfolder is called Save here and save in other cases; it is matched in
                     // any case and reported as it is on the disk.
                     return prefix(h, ".wine") && h.Save(".wine/drive_c/Games/D2/Save/a.d2s") &&
                            h.Registry(".wine/system.reg", Key32, "InstallPath", "C:\\Games\\D2");
                 },
                 {{".wine/drive_c/Games/D2/Save", "Diablo II saves (Wine: ~/.wine)"}}},
        WineCase{"InstallPath of a 32-bit prefix, through the link of Z:",
                 [](const MadeUpHome &h) {
                     // For a home at /tmp/h the value is Z:\tmp\h\games\d2, which the link of z:
                     // to the root turns back into /tmp/h/games/d2.
                     return prefix(h, ".wine") && h.Save("games/d2/save/a.d2s") &&
                            h.Registry(".wine/system.reg", Key, "InstallPath",
                                       "Z:" + QString(h.Path("games/d2")).replace('/', '\\'));
                 },
                 {{"games/d2/save", "Diablo II saves (Wine: ~/.wine)"}}},
        WineCase{"a value pointing to a missing folder",
                 [](const MadeUpHome &h) {
                     return prefix(h, ".wine") &&
                            h.Registry(".wine/user.reg", Key, "Save Path", "C:\\gone\\") &&
                            h.Registry(".wine/system.reg", Key, "InstallPath", "C:\\gone too");
                 },
                 {}},
        WineCase{"a folder without saves",
                 [](const MadeUpHome &h) {
                     // Three near misses: another extension, .d2s not at the end, and a folder
                     // named like a save. Folder returns a path, and endsWith turns it into the
                     // bool that the chain needs.
                     return prefix(h, ".wine") && h.Save(".wine/" + X86 + "/notes.txt") &&
                            h.Save(".wine/" + X86 + "/hero.d2s.bak") &&
                            h.Folder(".wine/" + X86 + "/folder.d2s").endsWith(".d2s");
                 },
                 {}},
        WineCase{"the same folder found twice through a link, under the first name",
                 [](const MadeUpHome &h) {
                     // The link has to be made before the registry file, which is written through
                     // it into main. The folder is then reachable through .wine, through
                     // wineprefixes and through Save Path; the one entry has the real path and the
                     // name of ~/.wine.
                     return h.Save(".local/share/wineprefixes/main/" + X86 + "/a.d2s") &&
                            h.Link(".wine", h.Path(".local/share/wineprefixes/main")) &&
                            h.Registry(".wine/user.reg", Key, "Save Path",
                                       "C:\\Program Files (x86)\\Diablo II\\save");
                 },
                 {{".local/share/wineprefixes/main/" + X86, "Diablo II saves (Wine: ~/.wine)"}}},
        WineCase{"Steam's two folders linked together: found once",
                 [](const MadeUpHome &h) {
                     // Both Steam folders now lead to the same prefix; the duplicate shows only
                     // once the links are resolved.
                     return h.Save(".local/share/Steam/steamapps/compatdata/9/pfx/" + X86 +
                                   "/a.d2s") &&
                            h.Link(".steam/steam", h.Path(".local/share/Steam"));
                 },
                 {{".local/share/Steam/steamapps/compatdata/9/pfx/" + X86,
                   "Diablo II saves (Steam: 9)"}}},
        WineCase{
            "a home with none",
            [](const MadeUpHome &h) { return prefix(h, ".wine") && h.Save("Documents/hero.d2s"); },
            {}},
        WineCase{"the folder with the newest save first",
                 [](const MadeUpHome &h) {
                     // Folders are sorted by their newest save: 1, 60 and 300 minutes. The save of
                     // 600 minutes does not hold its folder back, and the two folders of .wine are
                     // sorted apart from each other.
                     return h.Save(".wine/" + X86 + "/old.d2s", 300) &&
                            h.Save(".wine/" + X64 + "/older.d2s", 600) &&
                            h.Save(".wine/" + X64 + "/newest.d2s", 1) &&
                            h.Save("Games/d2/" + X86 + "/middle.d2s", 60);
                 },
                 {{".wine/" + X64, "Diablo II saves (Wine: ~/.wine)"},
                  {"Games/d2/" + X86, "Diablo II saves (Wine: ~/Games/d2)"},
                  {".wine/" + X86, "Diablo II saves (Wine: ~/.wine)"}}}));

// A plain TEST, as it needs no case; it runs once, outside the Prefixes instantiation.
TEST(WineFinderTest, ReportsTheTimeOfTheNewestSave)
{
    const MadeUpHome home;
    ASSERT_TRUE(home.Save(".wine/" + X86 + "/old.d2s", 120));
    // The newer save has its name in capitals. If the extension were matched by case, the 120
    // minutes of old.d2s would be reported and the limits below would fail.
    ASSERT_TRUE(home.Save(".wine/" + X86 + "/NEW.D2S", 30));
    const QList<SaveFolder> found = FindWineSaveFolders(home.Path(), {});
    ASSERT_EQ(found.size(), 1);
    // The division drops the seconds, so an age of 1799 seconds counts as 29. One minute to either
    // side of 30 leaves room for this and for the time the test takes.
    const qint64 minutesAgo = found[0].newestSave.secsTo(QDateTime::currentDateTimeUtc()) / 60;
    EXPECT_GE(minutesAgo, 29);
    EXPECT_LE(minutesAgo, 31);
}

} // namespace
