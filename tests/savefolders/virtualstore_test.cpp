/*
 * Checks how paths under Program Files map to the per-user copies that Windows keeps in
 * VirtualStore. The table-driven test passes made-up environments and path strings to
 * IsUnderProgramFiles, VirtualStoreTwin and NeedsAdministratorRights, so its paths need not exist
 * on disk. GamesCopyTest then creates files in a temporary home, because GamesCopyOf also depends
 * on what lies at the twin's path. Both build their variables with environmentOf and leave the
 * environment of the test process alone.
 */
#include "support/madeuphome.h"

#include "virtualstore.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The variables as Windows sets them, with backslashes.
QProcessEnvironment environmentOf(const std::map<QString, QString> &variables)
{
    QProcessEnvironment environment;
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    return environment;
}

// ProgramFiles and ProgramW6432 name the same folder here, as a 64-bit program sees them; a row
// below sets them apart.
const std::map<QString, QString> Ann = {{"ProgramFiles", "C:\\Program Files"},
                                        {"ProgramFiles(x86)", "C:\\Program Files (x86)"},
                                        {"ProgramW6432", "C:\\Program Files"},
                                        {"LOCALAPPDATA", "C:\\Users\\Ann\\AppData\\Local"}};
// Written with forward slashes although LOCALAPPDATA has backslashes: the expected twins are in
// Qt's form.
const QString AnnsStore = QStringLiteral("C:/Users/Ann/AppData/Local/VirtualStore/");

// One row of the table: an environment, a path and what is expected for it. underProgramFiles and
// twin are separate because a path can lie under Program Files and still have no twin.
struct TwinCase {
    std::string rule;
    std::map<QString, QString> variables;
    QString path;
    bool underProgramFiles;
    // Empty: none.
    QString twin;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of TwinCase. It makes a
// failing row show its rule.
void PrintTo(const TwinCase &c, std::ostream *out)
{
    *out << c.rule;
}

class VirtualStoreTwinTest : public testing::TestWithParam<TwinCase> {};

// Runs all three functions on each row, so a new row must state values that hold for all of them.
TEST_P(VirtualStoreTwinTest, FollowsWindowsRedirection)
{
    const TwinCase &c = GetParam();
    const QProcessEnvironment environment = environmentOf(c.variables);
    EXPECT_EQ(IsUnderProgramFiles(c.path, environment), c.underProgramFiles);
    EXPECT_EQ(VirtualStoreTwin(c.path, environment), c.twin);
    // Only a refused save under Program Files wants an administrator's rights.
    EXPECT_EQ(NeedsAdministratorRights(c.path, true, environment), c.underProgramFiles);
    // When the save was not refused, the answer is no, wherever the path lies.
    EXPECT_FALSE(NeedsAdministratorRights(c.path, false, environment));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, VirtualStoreTwinTest,
    testing::Values(TwinCase{"a save under the 32-bit Program Files folder", Ann,
                             "C:/Program Files (x86)/Diablo II/save/Hero.d2s", true,
                             AnnsStore + "Program Files (x86)/Diablo II/save/Hero.d2s"},
                    TwinCase{"a save under the 64-bit Program Files folder", Ann,
                             "C:/Program Files/Diablo II/save/Hero.d2s", true,
                             AnnsStore + "Program Files/Diablo II/save/Hero.d2s"},
                    TwinCase{"names in another case, the path's own spelling kept", Ann,
                             "c:/PROGRAM FILES (X86)/Diablo II/Save/Hero.d2s", true,
                             AnnsStore + "PROGRAM FILES (X86)/Diablo II/Save/Hero.d2s"},
                    TwinCase{"a folder whose name only begins like Program Files", Ann,
                             "C:/Program Files Games/Diablo II/save/Hero.d2s", false, ""},
                    TwinCase{"a save elsewhere on the disk", Ann,
                             "D:/Games/Diablo II/save/Hero.d2s", false, ""},
                    TwinCase{"the 64-bit folder through ProgramW6432, as a 32-bit program sees it",
                             {{"ProgramFiles", "C:\\Program Files (x86)"},
                              {"ProgramW6432", "C:\\Program Files"},
                              {"LOCALAPPDATA", "C:\\Users\\Ann\\AppData\\Local"}},
                             "C:/Program Files/Diablo II/save/Hero.d2s",
                             true,
                             AnnsStore + "Program Files/Diablo II/save/Hero.d2s"},
                    TwinCase{"Program Files on another drive, written with a trailing backslash",
                             {{"ProgramFiles", "D:\\Apps\\"},
                              {"LOCALAPPDATA", "C:\\Users\\Ann\\AppData\\Local"}},
                             "D:/Apps/Diablo II/save/Hero.d2s",
                             true,
                             AnnsStore + "Apps/Diablo II/save/Hero.d2s"},
                    TwinCase{"no LOCALAPPDATA: under Program Files, but no copy",
                             {{"ProgramFiles(x86)", "C:\\Program Files (x86)"}},
                             "C:/Program Files (x86)/Diablo II/save/Hero.d2s",
                             true,
                             ""},
                    TwinCase{"a network Program Files folder has no copy",
                             {{"ProgramFiles", "\\\\server\\apps"}, {"LOCALAPPDATA", "C:\\Local"}},
                             "//server/apps/Diablo II/save/Hero.d2s",
                             true,
                             ""},
                    TwinCase{"an environment without these variables (Linux's)",
                             {{"HOME", "/home/ann"}, {"LOCALAPPDATA", "/home/ann/local"}},
                             "/home/ann/Program Files/Diablo II/save/Hero.d2s",
                             false,
                             ""}));

TEST(GamesCopyTest, IsTheTwinWhenItIsAFile)
{
    const MadeUpHome home;
    ASSERT_TRUE(home.IsValid());
    // Turns a path in the home into the backslash form that the variables have on Windows.
    const auto windowsPath = [&home](const QString &relative) {
        return QString(home.Path(relative)).replace(QLatin1Char('/'), QLatin1Char('\\'));
    };
    // The made-up %LOCALAPPDATA% is the home's "Local".
    const auto copyOf = [&home](const QString &relative) {
        // Works out the expected place independently of the code under test. A home at C:/Temp/h
        // turns Games/Hero.d2s into Local/VirtualStore/Temp/h/Games/Hero.d2s, relative to the home
        // again. Where paths have no drive letter, nothing is removed.
        QString path = home.Path(relative);
        if (path.size() > 1 && path[1] == QLatin1Char(':'))
            path.remove(0, 2);
        return QStringLiteral("Local/VirtualStore") + path;
    };
    const QProcessEnvironment environment =
        environmentOf({{"ProgramFiles(x86)", windowsPath("Program Files (x86)")},
                       {"LOCALAPPDATA", windowsPath("Local")}});
    const QString hero = QStringLiteral("Program Files (x86)/Diablo II/save/Hero.d2s");
    const QString alone = QStringLiteral("Program Files (x86)/Diablo II/save/Alone.d2s");
    const QString folder = QStringLiteral("Program Files (x86)/Diablo II/save/Folder.d2s");
    ASSERT_TRUE(home.Save(hero) && home.Save(copyOf(hero)));
    ASSERT_TRUE(home.Save(alone) && home.Save(folder));
    // A folder takes the place of the copy, so something exists at the twin's path but it is not a
    // file.
    home.Folder(copyOf(folder));
    // This file does have a copy at the matching place, so the empty result below comes from its
    // lying outside Program Files and not from a missing copy.
    ASSERT_TRUE(home.Save("Games/Hero.d2s") && home.Save(copyOf("Games/Hero.d2s")));

    EXPECT_EQ(GamesCopyOf(home.Path(hero), environment), home.Path(copyOf(hero)));
    // No copy; a folder where the copy would be; a file outside Program Files; no Program
    // Files folders at all.
    EXPECT_EQ(GamesCopyOf(home.Path(alone), environment), std::nullopt);
    EXPECT_EQ(GamesCopyOf(home.Path(folder), environment), std::nullopt);
    EXPECT_EQ(GamesCopyOf(home.Path("Games/Hero.d2s"), environment), std::nullopt);
    // The same file gave a copy above; without the variables, neither Program Files nor the store
    // can be located.
    EXPECT_EQ(GamesCopyOf(home.Path(hero), QProcessEnvironment()), std::nullopt);
}

} // namespace
