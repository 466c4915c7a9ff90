/*
 * Tests SeekBarWidget, the Qt widget that shows a SeekBar. A grab of it must match SeekBar::Paint
 * into a RecordingCanvas pixel for pixel. A change to the bar asks for either an immediate or a
 * deferred repaint, and CountingWidget counts paint events to tell the two apart. The widget's
 * height follows the bar, while the layout's width flows back into the bar. Mouse and enter/exit
 * events reach the callbacks in widget coordinates. The widget either wraps a bar it is given or
 * owns one reached through Bar().
 */
#include "fakes/RecordingCanvas.h"
#include "ui/SeekBarWidget.h"

#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov {
namespace {

using test::RecordingCanvas;

// Counts paints so a test can tell a repaint (now) from an invalidate (later).
class CountingWidget : public SeekBarWidget {
public:
    using SeekBarWidget::SeekBarWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        SeekBarWidget::paintEvent(event);
    }
};

// Fixes the four palette roles the bar paints with, so the grab does not depend on the platform
// theme.
QPalette KnownPalette() {
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0x40, 0x80, 0xC0));
    palette.setColor(QPalette::Button, QColor(0xD0, 0xD0, 0xD0));
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Light, QColor(0xF0, 0xF0, 0xF0));
    return palette;
}

// Packs a grabbed pixel as TColor with red in the low byte, green in the next and blue in the
// third. For example, QColor(0x40, 0x80, 0xC0) becomes 0xC08040.
TColor PixelOf(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
           (static_cast<TColor>(c.blue()) << 16);
}

TEST(ProgressBarWidget, GrabMatchesDrawBarPixelForPixel) {
    SeekBar bar;
    // System colours in the frame, the bar and the border, a loop region and a framed marker.
    bar.SetBounds(204, 12);
    // A one-pixel border, a loop begin and a marker at 30 put every kind of drawn part into the
    // grab.
    bar.SetBorderWidth(1);
    bar.SetLoopBEnabled(true);
    bar.SetLoopBegin(30);
    bar.SetPosition(30);
    SeekBarWidget widget(bar);
    widget.setPalette(KnownPalette());
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

    const QImage image = widget.grab().toImage();
    ASSERT_EQ(image.size(), QSize(204, 12));

    // The stand-in system colours of the recording canvas are the palette above.
    RecordingCanvas expected(204, 12);
    bar.Paint(expected);
    // ASSERT stops at the first mismatching pixel instead of reporting up to 2448 (204 × 12)
    // failures.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 204; ++x)
            ASSERT_EQ(PixelOf(image, x, y), expected.Pixel(x, y)) << "at " << x << ", " << y;
    // Sanity: shadow top-left, button face border, bar from 2 to 62, marker outline at 59.
    EXPECT_EQ(PixelOf(image, 0, 0), RecordingCanvas::kBtnShadow);
    EXPECT_EQ(PixelOf(image, 1, 5), RecordingCanvas::kBtnFace);
    EXPECT_EQ(PixelOf(image, 50, 5), RecordingCanvas::kHighlight);
    EXPECT_EQ(PixelOf(image, 59, 5), clBlack);
    EXPECT_EQ(PixelOf(image, 60, 5), clGreen);
}

TEST(ProgressBarWidget, RepaintsAtOnceOrLaterAsTheBarAsks) {
    SeekBar bar;
    CountingWidget widget(bar);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Flushes the paints caused by showing, so the counts below start from a quiet widget.
    QCoreApplication::processEvents();

    int before = widget.paints;
    bar.SetPosition(150); // repaint: drawn before the setter returns, which clamps it
    EXPECT_EQ(widget.paints, before + 1);
    EXPECT_EQ(bar.Position(), 100);

    before = widget.paints;
    bar.SetColorBar(clRed); // invalidate: drawn on the next pass of the event loop
    EXPECT_EQ(widget.paints, before);
    // qWaitFor spins the event loop until the deferred paint arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.paints > before; }));
}

TEST(ProgressBarWidget, SizeFollowsTheBarAndTheBarLearnsTheLayoutsSize) {
    QWidget panel;
    auto* column = new QVBoxLayout(&panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* widget = new SeekBarWidget(&panel); // with a bar of its own
    // The stretch takes the spare height, so the widget's height is the bar's own.
    column->addStretch();
    column->addWidget(widget);
    SeekBar& bar = widget->Bar();
    bar.SetHeight(8);
    panel.resize(676, 100);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Height comes from the bar and width from the layout, which the widget passes back to the
    // bar.
    EXPECT_EQ(widget->size(), QSize(676, 8));
    EXPECT_EQ(bar.Width(), 676);

    bar.SetHeight(15);
    // A new height goes through the layout, so it lands only after events run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget->height() == 15; }));
    EXPECT_EQ(widget->width(), 676);
    EXPECT_EQ(bar.Width(), 676);
    EXPECT_EQ(bar.Height(), 15);
}

TEST(ProgressBarWidget, ForwardsMouseXInItsOwnCoordinates) {
    QWidget window;
    SeekBarWidget widget(&window);
    // The widget sits at an offset inside the window. Callbacks fed window coordinates would show
    // 35, 47 and 280 instead of 5, 17 and 250.
    widget.move(30, 40);
    std::vector<std::string> calls;
    widget.OnMouseDown = [&](int x) { calls.push_back("down " + std::to_string(x)); };
    widget.OnMouseMove = [&](int x) { calls.push_back("move " + std::to_string(x)); };
    widget.OnMouseUp = [&](int x) { calls.push_back("up " + std::to_string(x)); };
    window.resize(300, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A move is reported even with no button held.
    QTest::mouseMove(&widget, QPoint(5, 3)); // hovering, no button
    QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(17, 3));
    QTest::mouseMove(&widget, QPoint(250, 3)); // dragged past the right end while held
    QTest::mouseRelease(&widget, Qt::RightButton, {}, QPoint(250, 3));
    const std::vector<std::string> expected = {"move 5", "down 17", "move 250", "up 250"};
    EXPECT_EQ(calls, expected);
}

TEST(ProgressBarWidget, EnterAndExitOnlyWhileEnabled) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        SeekBarWidget widget;
        widget.setEnabled(enabled);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        std::vector<std::string> calls;
        // The callbacks are set after the widget is shown, so only the two events sent below can
        // trigger them.
        widget.Bar().OnMouseEnter = [&](SeekBar&) { calls.push_back("enter"); };
        widget.Bar().OnMouseExit = [&](SeekBar&) { calls.push_back("exit"); };

        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        // Events are sent straight to the widget, so the result doesn't depend on where the real
        // pointer is.
        QCoreApplication::sendEvent(&widget, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&widget, &leave);

        const std::vector<std::string> expected =
            enabled ? std::vector<std::string>{"enter", "exit"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected);
    }
}

} // namespace
} // namespace ov
