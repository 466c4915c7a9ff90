// The file information dialog: "I" opens it over the real main window, offscreen.
#include "ui/FileInfoDialog.h"
#include "core/app/PlayerCore.h"
#include "core/playback/Loader.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeMediaGraph.h"
#include "fakes/FakeMisc.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSystemInfo.h"
#include "fakes/FakeVideoWindow.h"
#include "support/RiffBytes.h"
#include "support/TestSupport.h"
#include "support/MainWindowHarness.h"
#include "ui/MainWindowView.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ov;

namespace {

// The harness gives the platform's showFileInformation hook the real FileInfoDialog::ShowModal, so
// "I" opens the real dialog over the window.
struct Window : test::MainWindowHarness<> {
    Window()
        : MainWindowHarness([](Platform& platform) {
              platform.showFileInformation = &FileInfoDialog::ShowModal;
          }) {}

    // What the dialog showed while it was open, read from inside its own loop; then closed.
    struct Seen {
        bool opened = false;
        QString title;
        QStringList keys, values;
        QSize size;
    };
    // ShowModal runs its own loop and blocks. A zero-delay timer queued before the trigger reads
    // the active modal dialog's title, size and both columns of every grid row, then closes it.
    // When no FileInfoDialog is modal, opened stays false.
    Seen OpenWith(const std::function<void()>& trigger) {
        Seen seen;
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<FileInfoDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen.opened = true;
            seen.title = dialog->windowTitle();
            seen.size = dialog->size();
            for (int row = 0; row < dialog->grid->rowCount(); ++row) {
                seen.keys << dialog->grid->item(row, 0)->text();
                seen.values << dialog->grid->item(row, 1)->text();
            }
            dialog->close();
        });
        trigger();
        // Lets the queued timer run even when the trigger opened nothing, so it is not left over
        // for the next call.
        QTest::qWait(20);
        return seen;
    }
};

TEST(FileInfoDialog, IOpensItForTheLoadedMovie) {
    Window w;
    // Nothing loaded: nothing opens.
    EXPECT_FALSE(w.OpenWith([&] { QTest::keyClick(w.form.get(), Qt::Key_I); }).opened);

    const QString path = w.home.filePath("tagged.avi");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    using namespace test;
    // Writes a RIFF "AVI " file whose INFO list carries INAM and ICMT chunks; the checks below
    // expect them as the Title and Comments rows.
    f.write(Riff("AVI ", {List("INFO", {Chunk("INAM", "Tagged film"), Chunk("ICMT", "Hello")})}));
    f.close();
    // The fake media reader reports a 320 x 240 picture for this path, so InitializeMovie opens
    // the file as a movie.
    w.mediaInfo.SetPicture(path, 320, 240);
    InitializeMovie(*w.core, path);
    ASSERT_TRUE(w.core->movie->Opened);

    const auto seen = w.OpenWith([&] { QTest::keyClick(w.form.get(), Qt::Key_I); });
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, "File information");
    EXPECT_EQ(seen.size, QSize(382, 339));
    // Only the first two rows and the last one are checked; the rows between them are free to
    // vary.
    ASSERT_GE(seen.keys.size(), 3);
    EXPECT_EQ(seen.keys[0], "Location");
    EXPECT_EQ(seen.values[0], path);
    EXPECT_EQ(seen.keys[1], "Title");
    EXPECT_EQ(seen.values[1], "Tagged film");
    EXPECT_EQ(seen.keys.last(), "Comments");
    EXPECT_EQ(seen.values.last(), "Hello");

    // The "I" button opens the same.
    const auto byButton =
        w.OpenWith([&] { QTest::mouseClick(w.form->infoButton, Qt::LeftButton); });
    EXPECT_TRUE(byButton.opened);
    // The button opens the dialog with the same values as the key.
    EXPECT_EQ(byButton.values, seen.values);
}

} // namespace
