/*
 * Checks FindWindowsSaveFolders against a made-up home, a fake registry and a made-up environment,
 * all filled by the test itself. A table of cases drives one test body: a case first fills the
 * home and the registry, then the finder runs, then the case says which folders it expects. Both
 * lists are compared by position, so the order of the result is tested along with the paths and
 * names. Paths in the table are relative to the home and become absolute only when they are
 * written to the registry or compared.
 */
#include "support/madeuphome.h"

#include "savefolders.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using View = RegistryReader::View;

// The fake registry compares keys exactly, letter case included, so the finder has to ask with
// these very spellings.
const QString UserKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Blizzard Entertainment\\Diablo II");
const QString MachineKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Blizzard Entertainment\\Diablo II");

// A registry of a few values; the Windows paths in them are made from the home's folders.
class FakeRegistry final : public RegistryReader {
public:
    // The view is part of the map's key: a value stored for Bits32 is not seen through Native,
    // which lets a case show that the right view was asked.
    std::map<std::tuple<QString, QString, View>, QString> Values;

    // Looks up the exact triple, with no fallback to the other view; a triple that is not in the
    // map gives nullopt.
    std::optional<QString> StringValue(const QString &key, const QString &name,
                                       View view) const override
    {
        const auto value = Values.find({key, name, view});
        if (value == Values.end())
            return std::nullopt;
        return value->second;
    }
};

// The home's folder as the registry writes paths, with backslashes.
QString windowsPath(const MadeUpHome &home, const QString &relative)
{
    // replace changes a string in place, so it works on a copy of its own: C:/t/Saves becomes
    // C:\t\Saves.
    return QString(home.Path(relative)).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// Where Windows keeps the private copy of a folder of the home: under the made-up
// %LOCALAPPDATA% (the home's "Local"), VirtualStore, then the path without its drive.
QString virtualStoreOf(const MadeUpHome &home, const QString &relative)
{
    QString path = home.Path(relative);
    // With a drive, C:/t/Saves loses two characters and gives Local/VirtualStore/t/Saves; a path
    // without one, as on Unix, is appended whole. The slash that stays in front serves as the
    // separator.
    if (path.size() > 1 && path[1] == QLatin1Char(':'))
        path.remove(0, 2);
    return QStringLiteral("Local/VirtualStore") + path;
}

// A case lists these in the order in which the finder must return them.
struct Expected {
    // Relative to the home, or (starting with "Local/VirtualStore") a VirtualStore copy of a
    // folder of the home.
    QString folder;
    QString name;
};

struct WindowsCase {
    std::string rule;
    // Fills the home and the registry. False means that the setup failed, and the test then stops
    // before the finder runs.
    std::function<bool(const MadeUpHome &, FakeRegistry &)> make;
    // A function rather than a plain list, because a VirtualStore path contains the home's own
    // path, which is known only once the home exists.
    std::function<std::vector<Expected>(const MadeUpHome &)> found;
};

// GoogleTest finds this function through the type of its argument and prints the rule instead of
// the raw bytes of the case.
void PrintTo(const WindowsCase &c, std::ostream *out)
{
    *out << c.rule;
}

class WindowsFinderTest : public testing::TestWithParam<WindowsCase> {};

TEST_P(WindowsFinderTest, FindsTheFoldersWithSaves)
{
    const WindowsCase &c = GetParam();
    const MadeUpHome home;
    ASSERT_TRUE(home.IsValid());
    FakeRegistry registry;
    ASSERT_TRUE(c.make(home, registry));
    QProcessEnvironment environment;
    // The environment object starts empty, so these three variables are all that the finder gets
    // through it.
    environment.insert(QStringLiteral("ProgramFiles"), windowsPath(home, "Program Files"));
    environment.insert(QStringLiteral("ProgramFiles(x86)"),
                       windowsPath(home, "Program Files (x86)"));
    environment.insert(QStringLiteral("LOCALAPPDATA"), windowsPath(home, "Local"));
    const QList<SaveFolder> found = FindWindowsSaveFolders(environment, registry);
    const std::vector<Expected> expected = c.found(home);
    // ASSERT rather than EXPECT, since the loop below indexes found up to the expected size and
    // would run past the end of a shorter list.
    ASSERT_EQ(std::size_t(found.size()), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found[qsizetype(i)].path, home.Path(expected[i].folder)) << "folder " << i;
        EXPECT_EQ(found[qsizetype(i)].name, expected[i].name) << "folder " << i;
    }
}

const QString X86 = QStringLiteral("Program Files (x86)/Diablo II/save");
const QString X64 = QStringLiteral("Program Files/Diablo II/save");

INSTANTIATE_TEST_SUITE_P(
    Registry, WindowsFinderTest,
    testing::Values(
        WindowsCase{"both Program Files folders",
                    [](const MadeUpHome &h, FakeRegistry &) {
                        // The number is the age of the save in minutes: 5 is newer than 10, so
                        // Program Files is expected first.
                        return h.Save(X86 + "/a.d2s", 10) && h.Save(X64 + "/b.d2s", 5);
                    },
                    [](const MadeUpHome &) {
                        return std::vector<Expected>{
                            {X64, "Diablo II saves (Program Files)"},
                            {X86, "Diablo II saves (Program Files (x86))"}};
                    }},
        WindowsCase{"Save Path of the user, with a trailing backslash",
                    [](const MadeUpHome &h, FakeRegistry &r) {
                        // The value ends in a backslash but the expected path does not, so the
                        // finder has to drop it.
                        r.Values.insert({{UserKey, "Save Path", View::Native},
                                         windowsPath(h, "Saved Games/Diablo II") + '\\'});
                        return h.Save("Saved Games/Diablo II/a.d2s");
                    },
                    [](const MadeUpHome &) {
                        return std::vector<Expected>{
                            {"Saved Games/Diablo II", "Diablo II saves (registry: Save Path)"}};
                    }},
        WindowsCase{"InstallPath of the 32-bit view, with save",
                    [](const MadeUpHome &h, FakeRegistry &r) {
                        // The value names the install folder and the saves are in its save
                        // subfolder, which the finder must add. Only Bits32 holds the value, so
                        // asking Native alone would find nothing.
                        r.Values.insert({{MachineKey, "InstallPath", View::Bits32},
                                         windowsPath(h, "Games/Diablo II")});
                        return h.Save("Games/Diablo II/save/a.d2s");
                    },
                    [](const MadeUpHome &) {
                        return std::vector<Expected>{
                            {"Games/Diablo II/save", "Diablo II saves (registry: InstallPath)"}};
                    }},
        WindowsCase{
            "InstallPath of the 64-bit view",
            [](const MadeUpHome &h, FakeRegistry &r) {
                r.Values.insert({{MachineKey, "InstallPath", View::Native}, windowsPath(h, "D2")});
                return h.Save("D2/save/a.d2s");
            },
            [](const MadeUpHome &) {
                return std::vector<Expected>{
                    {"D2/save", "Diablo II saves (registry: InstallPath)"}};
            }},
        WindowsCase{"the VirtualStore copy, newer, before the folder under Program Files",
                    [](const MadeUpHome &h, FakeRegistry &r) {
                        // ProgramFiles(x86) leads to the same folder, yet the expected name is the
                        // registry's: the registry takes precedence.
                        r.Values.insert({{MachineKey, "InstallPath", View::Bits32},
                                         windowsPath(h, "Program Files (x86)/Diablo II")});
                        // The original's save is 60 minutes old and the copy's 1, which puts the
                        // copy first.
                        return h.Save(X86 + "/a.d2s", 60) &&
                               h.Save(virtualStoreOf(h, X86) + "/a.d2s", 1);
                    },
                    [](const MadeUpHome &h) {
                        return std::vector<Expected>{
                            {virtualStoreOf(h, X86), "Diablo II saves (VirtualStore)"},
                            {X86, "Diablo II saves (registry: InstallPath)"}};
                    }},
        WindowsCase{"a VirtualStore copy alone, its original without saves",
                    [](const MadeUpHome &h, FakeRegistry &) {
                        // The original exists but holds no save, so the copy must be looked for
                        // even when the original itself is not reported.
                        h.Folder(X64);
                        return h.Save(virtualStoreOf(h, X64) + "/a.d2s");
                    },
                    [](const MadeUpHome &h) {
                        return std::vector<Expected>{
                            {virtualStoreOf(h, X64), "Diablo II saves (VirtualStore)"}};
                    }},
        WindowsCase{
            "no VirtualStore copy of a folder outside Program Files",
            [](const MadeUpHome &h, FakeRegistry &r) {
                // The only save lies in the copy of Saves. A finder that looked for copies of
                // other folders too would report it.
                r.Values.insert({{UserKey, "Save Path", View::Native}, windowsPath(h, "Saves")});
                return h.Save(virtualStoreOf(h, "Saves") + "/a.d2s");
            },
            [](const MadeUpHome &) { return std::vector<Expected>{}; }},
        WindowsCase{
            "values pointing to missing folders, or not paths",
            [](const MadeUpHome &h, FakeRegistry &r) {
                r.Values.insert({{UserKey, "Save Path", View::Native}, windowsPath(h, "gone")});
                // The home does hold a save under relative/d2/save, so the empty result shows that
                // a relative value is not joined to the home.
                r.Values.insert({{MachineKey, "InstallPath", View::Native}, "relative\\d2"});
                r.Values.insert({{MachineKey, "InstallPath", View::Bits32}, ""});
                return h.Save("relative/d2/save/a.d2s");
            },
            [](const MadeUpHome &) { return std::vector<Expected>{}; }},
        WindowsCase{
            "the same folder from the registry and Program Files: once, the first name",
            [](const MadeUpHome &h, FakeRegistry &r) {
                // Three sources lead to this folder: Save Path, InstallPath with save added, and
                // ProgramFiles(x86). One entry remains, named after Save Path.
                r.Values.insert({{UserKey, "Save Path", View::Native}, windowsPath(h, X86)});
                r.Values.insert({{MachineKey, "InstallPath", View::Bits32},
                                 windowsPath(h, "Program Files (x86)/Diablo II")});
                return h.Save(X86 + "/a.d2s");
            },
            [](const MadeUpHome &) {
                return std::vector<Expected>{{X86, "Diablo II saves (registry: Save Path)"}};
            }},
        WindowsCase{"a machine with none",
                    [](const MadeUpHome &h, FakeRegistry &) {
                        // The usual folder is there but empty, and the one save is in Documents,
                        // where no variable or registry value points.
                        h.Folder(X86);
                        return h.Save("Documents/a.d2s");
                    },
                    [](const MadeUpHome &) { return std::vector<Expected>{}; }}));

} // namespace
