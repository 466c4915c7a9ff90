// The real main window, offscreen, over fake ports.
#include "core/app/PlayerCore.h"
#include "core/app/WindowActions.h"
#include "core/config/ConfigRecord.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "core/playlist/PlaylistOps.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeMediaGraph.h"
#include "fakes/FakeMisc.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSystemInfo.h"
#include "fakes/FakeVideoWindow.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"
#include "ui/OrvaneApplication.h"
#include "support/MainWindowHarness.h"
#include "ui/MainWindowView.h"
#include "ui/SeekBarWidget.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <functional>

using namespace ov;

namespace {

// Notes what the list shows at the moment the aspect mode changes.
class WatchingVideoWindow : public test::FakeVideoWindow {
public:
    // Runs the hook before the fake records the mode, so the hook reads the state at the moment
    // the bound action reached the video window.
    void SetAspectRatio(AspectMode mode) override {
        if (onAspect) onAspect();
        FakeVideoWindow::SetAspectRatio(mode);
    }
    std::function<void()> onAspect;
};

// The harness with the watching video window as its video member, plus helpers that load a picture
// of a given size and wait for the window's geometry to follow the core.
struct Gui : test::MainWindowHarness<WatchingVideoWindow> {
    // Loads an empty file whose picture the fake reader reports, and lets the layout settle.
    void LoadPicture(int width, int height) {
        // The file is created empty, and only the fake media reader's answer gives it a picture
        // size. InitializeMovie then opens it, and the window is given time to resize.
        const QString path = home.filePath("movie.mp4");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        mediaInfo.SetPicture(path, width, height);
        InitializeMovie(*core, path);
        Settle();
    }
    // The window takes its new geometry and lays itself out.
    void Settle() {
        // The core's layout bounds are the geometry the window should reach. This waits up to 1000
        // ms for it, then 20 ms more so the child layouts follow.
        const QRect wanted(core->layout.bounds.left, core->layout.bounds.top,
                           core->layout.bounds.width, core->layout.bounds.height);
        test::WaitUntil([&] { return form->geometry() == wanted; }, 1000);
        QTest::qWait(20);
    }
};

} // namespace

TEST(MainWindowGui, StartsWithItsPanelsAndTitle) {
    Gui g;
    EXPECT_TRUE(g.form->titlePanel->isVisible());
    EXPECT_TRUE(g.form->controlPanel->isVisible());
    EXPECT_TRUE(g.form->logo->isVisible());
    EXPECT_FALSE(g.form->playlistPanel->isVisible());
    EXPECT_EQ(g.form->playButton->text(), ">");
    EXPECT_TRUE(g.form->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The frameless window starts with the title Form1 and a minimum width of 381 pixels, the
    // width the narrow-window test relies on.
    EXPECT_EQ(g.form->windowTitle(), "Form1");
    EXPECT_EQ(g.form->minimumWidth(), 381);
}

TEST(MainWindowGui, RightClickHidesEveryPanel) {
    Gui g;
    // With mRBtn at 1, a right click on the video screen toggles both panels: the first click
    // hides them and the second shows them again.
    g.core->config->mRBtn = 1;
    QTest::mouseClick(g.form->videoScreen, Qt::RightButton);
    EXPECT_FALSE(g.form->titlePanel->isVisible());
    EXPECT_FALSE(g.form->controlPanel->isVisible());
    QTest::mouseClick(g.form->videoScreen, Qt::RightButton);
    EXPECT_TRUE(g.form->titlePanel->isVisible());
    EXPECT_TRUE(g.form->controlPanel->isVisible());
}

TEST(MainWindowGui, KeyReachesItsActionBeforeTheFocusedList) {
    Gui g;
    AppendPlaylistEntry(*g.core, "/films/1.avi");
    AppendPlaylistEntry(*g.core, "/films/2.avi");
    g.core->playlist.ItemIndex = 0;
    g.core->layout.playlistShown = true;
    g.core->MarkChanged();
    g.form->playlistBox->setFocus();
    // -2 is not a row the list can report, even with no current row (-1), so it shows whether the
    // hook ran at all.
    int rowWhenActionRan = -2;
    g.video.onAspect = [&] { rowWhenActionRan = g.form->playlistBox->currentRow(); };
    // The key goes to the focused list. The window's binding of 2 must run first, while the row is
    // still 0, and the list must still move its current row to 1.
    QTest::keyClick(g.form->playlistBox, Qt::Key_2);
    EXPECT_EQ(g.video.aspect, AspectMode::rmStretched) << "the binding of 2 ran";
    EXPECT_EQ(rowWhenActionRan, 0) << "before the list saw the key";
    EXPECT_EQ(g.form->playlistBox->currentRow(), 1) << "and the list still got it";
    // A key passed on from the list to its parents still runs its action once.
    QTest::keyClick(g.form->playlistBox, Qt::Key_M);
    EXPECT_TRUE(g.core->movie->Muted);
}

TEST(MainWindowGui, CloseButtonRunsTheExitSequence) {
    Gui g;
    QTest::mouseClick(g.form->closeButton, Qt::LeftButton);
    EXPECT_FALSE(g.form->isVisible());
    // Delivers the events posted during the close before checking what the exit sequence left: no
    // movie record, and OV.xml written into the test home.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(g.core->movie, nullptr) << "the close handler released the records";
    EXPECT_TRUE(QFile::exists(g.home.filePath("OV.xml")));
}

TEST(MainWindowGui, HintsWaitAndStayAsStartUpSets) {
    Gui g;
    // The hint pause of 800 ms, asked of the style by every widget, style sheets or not.
    for (QWidget* widget :
         {static_cast<QWidget*>(g.form.get()), static_cast<QWidget*>(g.form->playButton),
          static_cast<QWidget*>(g.form->elapsedLabel), static_cast<QWidget*>(g.form->playlistBox)})
        EXPECT_EQ(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 800)
            << widget->objectName().toStdString();
    // The hide pause of 30 s, for the window's widgets and for those made later (dialogs).
    EXPECT_EQ(g.form->playlistBox->toolTipDuration(), 30000);
    EXPECT_EQ(g.form->playButton->toolTipDuration(), 30000);
    // A widget made after start-up gets the 30 s hide pause once polished, while a widget that set
    // its own 5000 ms keeps that value.
    QWidget later;
    later.ensurePolished();
    EXPECT_EQ(later.toolTipDuration(), 30000);
    QWidget own;
    own.setToolTipDuration(5000);
    own.ensurePolished();
    EXPECT_EQ(own.toolTipDuration(), 5000) << "a time of its own is kept";
}

TEST(MainWindowGui, SmoothWheelEventsAddUpToNotches) {
    Gui g;
    g.core->ui->PlaylistHidden = true;
    const QPoint at = g.form->videoScreen->geometry().center();
    const auto turn = [&](int delta) {
        // Each turn is a smooth wheel step of 15, an eighth of the 120 that makes one notch.
        QWheelEvent event(at, g.form->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g.form.get(), &event);
    };
    // Seven steps add up to 105, short of a notch, so nothing shows. The eighth reaches 120, and
    // the volume moves one step.
    for (int i = 0; i < 7; ++i)
        turn(15);
    EXPECT_EQ(g.form->overlayLabel->text(), "") << "seven eighths of a notch";
    turn(15);
    EXPECT_EQ(g.form->overlayLabel->text(), "Volume: 51%");
}

TEST(MainWindowGui, VideoAreaIsThePictureAndThePanelsGiveTheWindowBack) {
    // Covers every combination of a shown playlist and capShowInWndMode. After a 640 x 360 picture
    // loads, the video area is exactly the picture.
    for (const bool playlist : {false, true}) {
        for (const bool keepTop : {true, false}) {
            Gui g;
            g.core->config->capShowInWndMode = keepTop;
            g.core->layout.playlistShown = playlist;
            g.core->ui->PlaylistHidden = !playlist;
            g.core->MarkChanged();
            g.LoadPicture(640, 360);
            EXPECT_EQ(g.form->videoScreen->size(), QSize(640, 360)) << playlist << keepTop;
            const QRect loaded = g.form->geometry();
            // Each round calls ui_hidePanels twice. Across both rounds the window ends only 10
            // pixels above where loading left it, so the nudge happens once and the picture keeps
            // 640 x 360.
            for (int round = 0; round < 2; ++round) {
                ui_hidePanels(*g.core);
                g.Settle();
                ui_hidePanels(*g.core);
                g.Settle();
                // Only the one-time nudge of 10 pixels up.
                EXPECT_EQ(g.form->geometry(), loaded.translated(0, -10)) << playlist << keepTop;
                EXPECT_EQ(g.form->videoScreen->size(), QSize(640, 360));
            }
        }
    }
}

TEST(MainWindowGui, NarrowWindowKeepsEveryControlReadable) {
    Gui g;
    // The widest times: ten hours, counted down.
    g.core->config->mscRvrsPbTime = true;
    g.core->movie->Opened = true;
    // Sets a duration of ten hours, 10 * 3600 seconds in RefTime units. The duration handler and
    // one timer tick then fill the time labels with their widest text.
    g.graph.seeking.stopPosition = 10LL * 3600 * RefTimePerSecond;
    FilterGraph1DurationChanged(*g.core);
    PlayTimerTick(*g.core);
    g.core->model.timeLineText = "0:00:00";
    // Uses the layout's minimum width, which the check below expects to be 381 pixels.
    const Bounds narrow{100, 100, g.core->layout.minWidth, 400};
    g.core->SetBounds(narrow);
    g.core->MarkChanged();
    g.Settle();
    ASSERT_EQ(g.form->width(), 381);
    const QList<QWidget*> row = {g.form->playButton,   g.form->openButton,   g.form->volumeSlider,
                                 g.form->elapsedLabel,      g.form->timeSeparator,      g.form->totalLabel,
                                 g.form->infoButton, g.form->optionsButton};
    // right holds the right edge of the previous widget. Each widget must start at or after it,
    // and each label must be as wide as its text.
    int right = 0;
    for (QWidget* w : row) {
        const QRect r = w->geometry();
        EXPECT_GE(r.left(), right) << w->objectName().toStdString() << " overlaps the one before";
        right = r.left() + r.width();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_GE(r.width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString();
        }
    }
    EXPECT_LE(right, g.form->controlPanel->width()) << "the last button stays inside the panel";
    EXPECT_GE(g.form->volumeSlider->width(), 40) << "the volume slider can still be used";
}

TEST(MainWindowGui, KeepOnScreenWaitsForTheEndOfAWindowMove) {
    Gui g;
    // Sticking out at the right of the 1920 x 1080 screen.
    g.core->SetBounds({1500, 100, 689, 426});
    g.core->MarkChanged();
    g.Settle();
    g.form->WindowMoveStarted();
    // Waiting 450 ms while the move is still in progress must not move the window.
    QTest::qWait(450);
    EXPECT_EQ(g.form->x(), 1500) << "nothing while the button is still down";
    QTest::mouseRelease(g.form->titlePanel, Qt::LeftButton, {}, QPoint(100, 10));
    // After the release the window is pulled back to 1920 - 689 = 1231, which puts its right edge
    // on the screen's edge.
    EXPECT_TRUE(test::WaitUntil([&] { return g.form->x() == 1920 - 689; }, 1000))
        << "pulled back once the move ended, at " << g.form->x();
}

TEST(MainWindowGui, BringingAMinimisedFullScreenPlayerBackKeepsFullScreen) {
    // Whether or not the window system kept full screen on the minimised window.
    for (const bool keptByWindowSystem : {true, false}) {
        Gui g;
        ui_MaximizeApp(*g.core);
        ASSERT_TRUE(g.form->isFullScreen());
        // When keptByWindowSystem is false, the full-screen flag is dropped along with minimising;
        // BringToFront must restore full screen either way.
        g.form->setWindowState(keptByWindowSystem ? Qt::WindowMinimized | Qt::WindowFullScreen
                                                  : Qt::WindowMinimized);
        g.form->BringToFront();
        EXPECT_TRUE(g.form->isFullScreen()) << keptByWindowSystem;
        EXPECT_FALSE(g.form->isMinimized());
        // The next switch leaves full screen and also clears the movie's FullScreen flag, so the
        // window and the core stay in step.
        ui_MaximizeApp(*g.core);
        EXPECT_FALSE(g.form->isFullScreen()) << "the next switch leaves full screen";
        EXPECT_FALSE(g.core->movie->FullScreen);
    }
}

namespace {
// Counts the paints of a widget.
struct PaintCounter : QObject {
    int paints = 0;
    // Counts paint events and returns false, so the seek bar still receives and draws every one.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};
} // namespace

TEST(MainWindowGui, SeekBarIsDrawnThroughTheRenderNotFromInsideTheCore) {
    Gui g;
    g.LoadPicture(320, 240);
    SetProgressMax(*g.core, 100);
    PaintCounter counter;
    g.form->seekBar->installEventFilter(&counter);
    // Delivers pending paints before the count is taken as the baseline.
    QCoreApplication::processEvents();
    const int before = counter.paints;
    {
        // While the PublishScope lives, setting the progress must not repaint the seek bar; a
        // repaint is expected only after the scope ends.
        PublishScope scope(*g.core);
        SetProgressPos(*g.core, 50);
        EXPECT_EQ(counter.paints, before) << "no repaint while the core works";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }))
        << "drawn again after the render";
}

TEST(MainWindowGui, PlaylistButtonsRunTheirOperations) {
    Gui g;
    g.core->layout.playlistShown = true;
    g.core->MarkChanged();
    QStringList paths;
    // Two empty files in separate folders, each given a 320 x 240 picture by the fake reader so
    // they can open.
    for (const char* name : {"x/a.avi", "y/b.avi"}) {
        paths << g.home.filePath(name);
        QDir().mkpath(QFileInfo(paths.last()).absolutePath());
        QFile f(paths.last());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        g.mediaInfo.SetPicture(paths.last(), 320, 240);
    }
    const auto button = [&](PlaylistButton b) { return g.form->PlaylistButtonWidget(b); };
    const auto click = [&](PlaylistButton b) { QTest::mouseClick(button(b), Qt::LeftButton); };
    const auto shown = [&] {
        QStringList names;
        for (int i = 0; i < g.form->playlistBox->count(); ++i)
            names << g.form->playlistBox->item(i)->text();
        return names.join(',');
    };
    // editable is true only when Erase, Drop, Up and Down are all enabled; with an empty list,
    // Erase is not.
    const auto editable = [&] {
        return button(PlaylistButton::Erase)->isEnabled() &&
               button(PlaylistButton::Drop)->isEnabled() && button(PlaylistButton::Up)->isEnabled() &&
               button(PlaylistButton::Down)->isEnabled();
    };
    EXPECT_FALSE(button(PlaylistButton::Erase)->isEnabled());
    EXPECT_FALSE(editable());

    // The fake open dialog answers b.avi and then a.avi, yet the list is expected in the order
    // a.avi, b.avi.
    g.dialogs.openAnswers << QStringList{paths[1], paths[0]};
    click(PlaylistButton::Add);
    EXPECT_EQ(shown(), "a.avi,b.avi");
    EXPECT_TRUE(editable());
    // Next plays the first entry and selects row 0, and Prev stays disabled at that first entry.
    click(PlaylistButton::Next);
    EXPECT_EQ(g.core->movie->FullPath, paths[0]);
    EXPECT_EQ(g.form->playlistBox->currentRow(), 0);
    EXPECT_FALSE(button(PlaylistButton::Prev)->isEnabled());
    // Down moves the current entry one place down, and the selection follows it to row 1; Up moves
    // it back.
    click(PlaylistButton::Down);
    EXPECT_EQ(shown(), "b.avi,a.avi");
    EXPECT_EQ(g.form->playlistBox->currentRow(), 1);
    click(PlaylistButton::Up);
    EXPECT_EQ(shown(), "a.avi,b.avi");
    // Sort answers only with the message that the fake dialogs record.
    click(PlaylistButton::Sort);
    EXPECT_EQ(g.dialogs.Texts(), (QStringList{"Does not done yet."}));

    // A click selects; a double click plays.
    const QRect second = g.form->playlistBox->visualItemRect(g.form->playlistBox->item(1));
    QTest::mouseClick(g.form->playlistBox->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(g.core->playlist.ItemIndex, 1);
    // The double click plays the second entry and leaves full screen off.
    QTest::mouseDClick(g.form->playlistBox->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(g.core->movie->FullPath, paths[1]);
    EXPECT_TRUE(button(PlaylistButton::Prev)->isEnabled());
    EXPECT_FALSE(g.core->movie->FullScreen) << "the list's double click is its own";
    click(PlaylistButton::Prev);
    EXPECT_EQ(g.core->movie->FullPath, paths[0]);
    // Drop removes the current entry, a.avi, and closes its movie; Erase then empties the list and
    // disables the edit buttons.
    click(PlaylistButton::Drop);
    EXPECT_EQ(shown(), "b.avi");
    EXPECT_FALSE(g.core->movie->Opened) << "the current entry went, and its movie";
    click(PlaylistButton::Erase);
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(editable());
}

TEST(MainWindowGui, PlaylistPanelLayoutAndLines) {
    Gui g;
    g.core->layout.playlistShown = true;
    g.core->config->pBackground_color = Rgb(0, 0, 128);
    g.core->config->pFont_color = Rgb(255, 255, 255);
    AppendPlaylistEntry(*g.core, "/films/a.avi");
    AppendPlaylistEntry(*g.core, "/films/b.avi");
    g.core->playlist.ItemIndex = 0;
    g.core->MarkChanged();
    QTest::qWait(20);
    // With the panel at 107 x 319, the buttons sit in two rows under a list 276 pixels high, and
    // each line is 16 pixels high.
    g.form->playlistPanel->resize(107, 319);
    EXPECT_EQ(g.form->PlaylistButtonWidget(PlaylistButton::Add)->geometry(), QRect(3, 279, 23, 17));
    EXPECT_EQ(g.form->PlaylistButtonWidget(PlaylistButton::Prev)->geometry(), QRect(81, 299, 23, 17));
    EXPECT_EQ(g.form->playlistBox->geometry(), QRect(0, 0, 107, 276));
    EXPECT_EQ(g.form->playlistBox->visualItemRect(g.form->playlistBox->item(1)).height(), 16);

    // The selected line on red, the others and the empty rest on the configured background.
    const QImage shot = g.form->playlistBox->viewport()->grab().toImage();
    // The grab may use a device pixel ratio above 1, so logical points are scaled into the image's
    // pixels.
    const qreal dpr = shot.devicePixelRatio();
    const auto at = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) * dpr); };
    // y 8 lies in the first, selected line (rows 0 to 15), y 24 in the second line, and y 100
    // below both lines.
    EXPECT_EQ(at(100, 8), QColor(255, 0, 0));
    EXPECT_EQ(at(100, 24), QColor(0, 0, 128));
    EXPECT_EQ(at(100, 100), QColor(0, 0, 128));
}

TEST(MainWindowGui, PlaylistHintShowsTheLoadedPathWhenTheListIsTooNarrow) {
    Gui g;
    g.core->layout.playlistShown = true;
    const QString path =
        g.home.filePath("a folder with a rather long name/and another one below it/movie.avi");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    g.mediaInfo.SetPicture(path, 320, 240);
    OpenMedia(*g.core, path, true);
    // 107 pixels is too narrow for the long path, which is the case where the hint shows.
    g.form->playlistPanel->resize(107, 319);
    QWidget* viewport = g.form->playlistBox->viewport();
    const QRect line = g.form->playlistBox->visualItemRect(g.form->playlistBox->item(0));
    // Sends a move and then a tooltip help event straight to the viewport, so the hint is
    // requested at once instead of after a hover delay.
    const auto moveTo = [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &help);
    };
    moveTo(line.center());
    EXPECT_EQ(QToolTip::text(), path);
    moveTo(QPoint(10, line.bottom() + 40)); // below the last line: the hint goes
    // The hint may take time to disappear, so this waits up to 2000 ms.
    EXPECT_TRUE(test::WaitUntil([] { return QToolTip::text().isEmpty(); }, 2000));
}

TEST(MainWindowGui, DroppedFilesAndFoldersAreQueued) {
    Gui g;
    QDir home(g.home.path());
    ASSERT_TRUE(home.mkpath("Films.2008/A"));
    // Expected result: notes.txt is left out, y.AVI is taken despite its capitals, and x.mkv is
    // found two folders down inside the dropped folder.
    for (const char* name : {"a.avi", "notes.txt", "Films.2008/A/x.mkv", "Films.2008/y.AVI"}) {
        QFile f(home.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Dragged over the picture: the window takes it, and a drag of remote files is refused.
    const auto drag = [&](const QList<QUrl>& urls, bool drop) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = g.form->videoScreen->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.form->videoScreen, &enter);
        // Returns the enter event's acceptance when the drag was refused or no drop follows;
        // otherwise returns the drop's acceptance.
        if (!enter.isAccepted() || !drop) return enter.isAccepted();
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.form->videoScreen, &dropped);
        return dropped.isAccepted();
    };
    // A drag of only a remote file is refused; in the mixed drop below, the remote URL is simply
    // skipped.
    EXPECT_FALSE(drag({QUrl("https://example.org/remote.avi")}, false));
    ASSERT_TRUE(drag({QUrl::fromLocalFile(home.filePath("a.avi")),
                      QUrl::fromLocalFile(home.filePath("notes.txt")),
                      QUrl::fromLocalFile(home.filePath("Films.2008")),
                      QUrl("https://example.org/remote.avi")},
                     true));
    const QStringList expected{"a.avi", "x.mkv", "y.AVI"};
    // Queuing may finish after the drop returns, so this waits up to 5000 ms for the three names
    // in order.
    EXPECT_TRUE(test::WaitUntil([&] { return g.core->playlist.Names() == expected; }, 5000))
        << g.core->playlist.Names().join(',').toStdString();
    // The list shows them, and nothing was opened.
    ASSERT_EQ(g.form->playlistBox->count(), 3);
    EXPECT_EQ(g.form->playlistBox->item(2)->text(), "y.AVI");
    // Dropped files are queued but not played, and FilesDropped records that a drop happened.
    EXPECT_FALSE(g.core->movie->Opened);
    EXPECT_TRUE(g.core->ui->FilesDropped);
}

TEST(MainWindowGui, ADropWhoseDataIsGoneTakesThePathsTheDragBrought) {
    Gui g;
    QFile f(g.home.filePath("late.avi"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Under X11 a source may answer while the drag moves and no longer once the button is up.
    QMimeData entering;
    entering.setUrls({QUrl::fromLocalFile(f.fileName())});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &entering, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.form.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    // The drop carries empty data, so the paths must come from those the window kept when the drag
    // entered.
    QMimeData gone;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &gone, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.form.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(g.core->playlist.Names(), QStringList{"late.avi"});
    // A drag that left the window is forgotten.
    QApplication::sendEvent(g.form.get(), &enter);
    // Leaving discards the kept paths, so a later drop with empty data adds nothing.
    QDragLeaveEvent leave;
    QApplication::sendEvent(g.form.get(), &leave);
    QDropEvent again(QPointF(5, 5), Qt::CopyAction, &gone, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.form.get(), &again);
    EXPECT_EQ(g.core->playlist.Names(), QStringList{"late.avi"});
}
