/*
 * Tests the adapter that finds translation files, lists them by the language name each file
 * declares and installs one as the application's translation. The fixture scans the built language
 * folder before each test and activates the empty id afterwards, so no translation carries over
 * into later tests. Translation is observed through one string from the shutdown dialog's context.
 */
#include "adapters/qt/QtLanguages.h"
#include "core/app/UiLanguage.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ov {
namespace {

QString Cancel() {
    return QCoreApplication::translate("ov::ShutdownDialog", "Cancel");
}

// The built languages beside the test program, as beside the player; the built-in language is
// back after each test.
class QtLanguagesTest : public ::testing::Test {
protected:
    void SetUp() override { languages.Scan(LanguageFolder(), QStringLiteral("*.lng")); }
    void TearDown() override { languages.Activate(QString()); }
    QtLanguages languages;
};

TEST_F(QtLanguagesTest, ListsTheBuiltFilesByTheNamesTheyGive) {
    // Three entries: the built-in English at position 0, then one per built file, with the id
    // taken from the file name.
    ASSERT_EQ(languages.Count(), 3);
    const struct {
        int position;
        QString name, id;
    } cases[] = {
        {0, "English", ""}, {1, "Deutsch", "de"}, {2, "Русский", "ru"}, {3, "", ""}, {-1, "", ""}};
    // Positions past the end or below zero give an empty name and id instead of failing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(languages.Name(c.position), c.name);
        EXPECT_EQ(languages.Id(c.position), c.id);
    }
}

// An id that is not in the list falls back to English, the same as the empty id. Going back to a
// language used earlier in the sequence works again.
TEST_F(QtLanguagesTest, ActivationTranslatesAndUnknownIdsGiveEnglish) {
    const struct {
        QString id, cancel;
    } cases[] = {
        {"ru", "Отмена"}, {"de", "Abbrechen"}, {"", "Cancel"}, {"ru", "Отмена"}, {"xx", "Cancel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        languages.Activate(c.id);
        EXPECT_EQ(Cancel(), c.cancel);
    }
}

// a.lng is not a translation and is left out, and c.txt does not match the pattern. What remains
// is English plus b.lng, whose name comes from its contents and whose id comes from its file name.
TEST_F(QtLanguagesTest, ScanSkipsUnreadableFilesAndForgetsTheLastScan) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(LanguageFolder() + "ru.lng", dir.filePath("b.lng")));
    QFile junk(dir.filePath("a.lng"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a translation");
    junk.close();
    QFile other(dir.filePath("c.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    languages.Scan(dir.path(), QStringLiteral("*.lng"));
    ASSERT_EQ(languages.Count(), 2);
    EXPECT_EQ(languages.Name(1), "Русский");
    EXPECT_EQ(languages.Id(1), "b");
    // A language of the earlier scan is not there any more.
    languages.Activate(QStringLiteral("de"));
    EXPECT_EQ(Cancel(), "Cancel");
    languages.Activate(QStringLiteral("b"));
    EXPECT_EQ(Cancel(), "Отмена");
}

} // namespace
} // namespace ov
