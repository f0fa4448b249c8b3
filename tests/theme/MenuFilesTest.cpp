// Listing theme and language files, and letter groups in long menus.
#include "theme/MenuFiles.h"
#include "support/TempFiles.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// The limit of 320 is far above the number of files in each case, so only filtering and sorting
// decide the result. A case-sensitive sort would put "B" before "a", which the first case rules
// out.
TEST(GetIniFiles, ListsIniFilesWithoutExtensionSortedWithoutCase) {
    struct TCase {
        QStringList Files, Folders;
        int Max;
        QStringList Expected;
    };
    const TCase cases[] = {
        {{"B.ini", "a.ini"}, {}, 320, {"a", "B"}},
        {{"c.ini", "A.ini", "b.ini"}, {}, 320, {"A", "b", "c"}},
        {{"x.txt", "x.ini.bak", "y.ini", "Z.INI"}, {}, 320, {"y"}}, // ".ini" exactly
        {{"one.ini"}, {"folder.ini", "sub"}, 320, {"one"}},         // folders are no files
        {{"dot.ted.ini"}, {}, 320, {"dot.ted"}},
        {{}, {"only.ini"}, 320, {}},
        {{}, {}, 320, {}},
    };
    // Each case gets its own folder, so files of an earlier case cannot show up in a later one.
    for (const TCase& c : cases) {
        TTempFolder dir;
        for (const QString& f : c.Files)
            dir.Write(f, "[Stakkato]\n");
        for (const QString& f : c.Folders)
            ASSERT_TRUE(QDir(dir.Path()).mkdir(f));
        // The list starts with an entry that is in no folder, to show that the call replaces the
        // contents, even when it finds nothing, and does not append to them.
        QStringList list{QStringLiteral("stale")};
        EXPECT_EQ(GetIniFiles(dir.Path(), list, c.Max), !c.Expected.isEmpty());
        EXPECT_EQ(list, c.Expected) << c.Files.join(',').toStdString();
    }
}

TEST(GetIniFiles, StopsAtTheLimitAndSortsWhatItTook) {
    TTempFolder dir;
    QStringList all;
    for (int i = 0; i < 30; ++i) {
        // The number is padded to two digits, giving t00 to t29. With a limit of 24, six of the
        // thirty files are left out.
        const QString name = QStringLiteral("t%1").arg(i, 2, 10, QChar(u'0'));
        dir.Write(name + QStringLiteral(".ini"), "");
        all << name;
    }
    QStringList list;
    EXPECT_TRUE(GetIniFiles(dir.Path(), list, 24));
    ASSERT_EQ(list.size(), 24);
    QStringList sorted = list;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(list, sorted);
    // Which 24 files are taken is left open, so the test asks only that each name is one of those
    // written.
    for (const QString& name : list)
        EXPECT_TRUE(all.contains(name));
    // The list still holds 24 names here, so a missing folder must both return false and empty it.
    EXPECT_FALSE(GetIniFiles(dir.FilePath(QStringLiteral("missing")), list, 24));
    EXPECT_TRUE(list.isEmpty());
}

// Adds the names (sorted) to a menu as the callers do; returns the menu.
void Fill(QMenu& menu, const QStringList& names) {
    // The same variable goes through the whole run and starts without a group. The names must come
    // sorted, so that equal first letters follow one another, and must not be empty, as at(0)
    // reads the first letter.
    QMenu* group = nullptr;
    for (const QString& name : names)
        AddMIABC(group, new QAction(name, &menu), &menu, name.at(0), int(names.size()),
                 LetterGroupThreshold);
}

TEST(AddMIABC, ThirtyTwoItemsStayDirectThirtyThreeMakeOneGroupPerLetter) {
    QStringList names;
    // The letters a, b and c take turns, so i = 4 gives "b4" and each letter gets 33 / 3 = 11
    // names.
    for (int i = 0; i < 33; ++i)
        names << QString(QChar(u'a' + i % 3)) + QString::number(i);
    names.sort(Qt::CaseInsensitive);

    QMenu direct;
    // The total passed with each item is 32 here and 33 below, so a single name more switches the
    // whole menu to groups.
    Fill(direct, names.mid(0, 32));
    EXPECT_EQ(direct.actions().size(), 32);
    for (QAction* a : direct.actions())
        EXPECT_EQ(a->menu(), nullptr);

    QMenu grouped;
    Fill(grouped, names);
    const QList<QAction*> groups = grouped.actions();
    ASSERT_EQ(groups.size(), 3);
    int total = 0;
    for (int g = 0; g < 3; ++g) {
        const QString letter(QChar(u'a' + g));
        EXPECT_EQ(groups[g]->text(), letter);
        EXPECT_EQ(groups[g]->statusTip(), letter);
        ASSERT_NE(groups[g]->menu(), nullptr);
        for (QAction* item : groups[g]->menu()->actions()) {
            EXPECT_TRUE(item->text().startsWith(letter));
            ++total;
        }
    }
    EXPECT_EQ(total, 33);
}

} // namespace
