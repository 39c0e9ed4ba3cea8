// The finder on Windows against the system's registry: the test writes the game's keys with
// reg add (in a Wine prefix of its own) and points %LOCALAPPDATA% at a made-up folder.

#include "support/madeuphome.h"

#include "savefolders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QString UserKey = QStringLiteral("HKCU\\Software\\Blizzard Entertainment\\Diablo II");
const QString MachineKey = QStringLiteral("HKLM\\SOFTWARE\\Blizzard Entertainment\\Diablo II");

int reg(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("reg"), arguments);
}

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

TEST(SystemRegistryTest, FindsTheRegistrysFoldersAndTheVirtualStoreCopy)
{
    const MadeUpHome home;
    ASSERT_TRUE(home.IsValid());
    // The game in the 32-bit Program Files, with the VirtualStore copy that Windows made of
    // its save folder, and a save folder of the player's own choosing.
    const QString programFiles =
        QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles(x86)"));
    ASSERT_FALSE(programFiles.isEmpty());
    const QString game = programFiles + QStringLiteral("/Diablo II");
    ASSERT_TRUE(QDir().mkpath(game + QStringLiteral("/save")));
    {
        QFile old(game + QStringLiteral("/save/Hero.d2s"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-7200),
                                    QFileDevice::FileModificationTime));
    }
    const QString twin =
        QStringLiteral("Local/VirtualStore") + game.mid(2) + QStringLiteral("/save");
    ASSERT_TRUE(home.Save(twin + QStringLiteral("/Hero.d2s"), 1));
    ASSERT_TRUE(home.Save(QStringLiteral("My Saves/Other.d2s"), 60));
    const ScopedVariable localAppData("LOCALAPPDATA", QDir::toNativeSeparators(home.Path("Local")));

    ASSERT_EQ(reg({"add", UserKey, "/v", "Save Path", "/t", "REG_SZ", "/d",
                   QDir::toNativeSeparators(home.Path("My Saves")), "/f"}),
              0);
    ASSERT_EQ(reg({"add", MachineKey, "/v", "InstallPath", "/t", "REG_SZ", "/d",
                   QDir::toNativeSeparators(game), "/f", "/reg:32"}),
              0);
    const QString gameSaves = canonical(game + QStringLiteral("/save"));
    const QList<SaveFolder> found = FindThisUsersSaveFolders();
    reg({"delete", UserKey, "/f"});
    reg({"delete", MachineKey, "/f", "/reg:32"});
    QDir(game).removeRecursively();

    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].path, canonical(home.Path(twin)));
    EXPECT_EQ(found[0].name, QStringLiteral("Diablo II saves (VirtualStore)"));
    EXPECT_EQ(found[1].path, canonical(home.Path("My Saves")));
    EXPECT_EQ(found[1].name, QStringLiteral("Diablo II saves (registry: Save Path)"));
    EXPECT_EQ(found[2].path, gameSaves);
    EXPECT_EQ(found[2].name, QStringLiteral("Diablo II saves (registry: InstallPath)"));
}

} // namespace
