#include "appfonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

const QString Arial = QStringLiteral("Arial");

} // namespace

bool HasArialWidths(const QString &family)
{
    // Liberation Sans, Arimo and Albany are drawn to Arial's widths, Nimbus Sans to
    // Helvetica's, which are the same; fontconfig's metric aliases map Arial onto them.
    static const QStringList Families = {Arial,
                                         QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Arimo"),
                                         QStringLiteral("Albany"),
                                         QStringLiteral("Albany AMT"),
                                         QStringLiteral("Nimbus Sans"),
                                         QStringLiteral("Nimbus Sans L"),
                                         QStringLiteral("Helvetica")};
    return Families.contains(family, Qt::CaseInsensitive);
}

bool UseBundledFontsForArial(const QString &folder)
{
    // An installed program has no such folder: it asks nothing of the font database here.
    const QDir fonts(folder);
    const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    if (files.isEmpty() || HasArialWidths(QFontInfo(QFont(Arial)).family()))
        return false;
    QString standIn;
    for (const QString &name : files) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (HasArialWidths(family))
                standIn = family;
        }
    }
    if (standIn.isEmpty())
        return false;
    QFont::insertSubstitution(Arial, standIn);
    return true;
}
