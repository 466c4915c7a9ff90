/*
 * Tests SeekBar, a seek bar control that draws itself onto a canvas. DrawBar is checked against
 * the exact list of rectangles a RecordingCanvas records, and Paint against a character picture of
 * every pixel built through a colour legend. The setter cases check which redraw request and
 * change notification each property raises. Drawing clamps Position into Min..Max without
 * notifying, while setters store values as given. Further cases cover halves rounded to even,
 * extreme values that must not overflow, system colours resolved by the canvas, and mouse enter
 * and exit.
 */
#include "core/controls/SeekBar.h"
#include "fakes/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace ov {
namespace {

using test::RecordingCanvas;
using Op = RecordingCanvas::Op;
using Redraw = SeekBar::Redraw;

// The colour the recording canvas gives the default bar colour, used in the expected rectangles.
constexpr TColor kBar = RecordingCanvas::kHighlight;

// Expected rectangle with a pen and an optional brush; with no brush only the outline is drawn, as
// the transparent case expects.
Op Rect(int l, int t, int r, int b, TColor pen, std::optional<TColor> brush) {
    return {RecordingCanvas::Kind::Rectangle, {l, t, r, b}, pen, brush};
}
// A filled rectangle whose pen and brush are both c.
Op Solid(int l, int t, int r, int b, TColor c) {
    return Rect(l, t, r, b, c, c);
}

// One DrawBar case: setup runs on a fresh bar, DrawBar then draws into rect, and rectangles and
// positionAfter are the expected recorded rectangles and Position afterwards.
struct DrawCase {
    const char* name;
    std::function<void(SeekBar&)> setup;
    TRect rect;
    bool transparent;
    std::vector<Op> rectangles;
    // NaN here means Position must still be NaN, checked with isnan because NaN never compares
    // equal.
    long double positionAfter;
};

TEST(ProgressBar, DrawBarRectangles) {
    // Removes the default one-pixel outer bevel, so the fill area is the whole rectangle and the
    // pixel arithmetic stays simple.
    const auto frameless = [](SeekBar& b) { b.SetBevelOuterWidth(0); };
    const DrawCase cases[] = {
        {"defaults: empty bar inside the one-pixel bevel",
         [](SeekBar&) {},
         {0, 0, 200, 10},
         false,
         {Solid(1, 1, 199, 9, clWhite), Solid(1, 1, 1, 9, kBar)},
         0},
        {"position past Max fills the bar and is clamped",
         [](SeekBar& b) { b.SetPosition(150); },
         {0, 0, 200, 10},
         false,
         {Solid(1, 1, 199, 9, clWhite), Solid(1, 1, 199, 9, kBar)},
         100},
        {"position below Min is raised to Min",
         [](SeekBar& b) {
             // With Min 20 and Position 10, drawing raises Position to 20, and the bar has no
             // width because 20 is the left end.
             b.SetMin(20);
             b.SetPosition(10);
         },
         {0, 0, 200, 10},
         false,
         {Solid(1, 1, 199, 9, clWhite), Solid(1, 1, 1, 9, kBar)},
         20},
        {"Min = Max = 0: full bar, marker at the right edge",
         [](SeekBar& b) {
             // Max 0 equals the default Min 0; with a zero range the bar is full, and the 3-wide
             // loop begin marker sits on the right inner edge 199, spanning 196 to 202.
             b.SetMax(0);
             b.SetLoopBEnabled(true);
         },
         {0, 0, 200, 10},
         false,
         {Solid(1, 1, 199, 9, clWhite), Solid(199, 1, 199, 9, clBlack), Solid(1, 1, 199, 9, kBar),
          Rect(196, 1, 202, 9, clBlack, clGreen)},
         0},
        {"loop begin 30 of 100 on 200 pixels",
         [&](SeekBar& b) {
             // On 200 pixels for 0..100 each unit is 2 pixels: loop begin 30 is x 60, so the loop
             // colour runs from 60 to 200, the bar from 0 to 60, and the marker from 57 to 63.
             frameless(b);
             b.SetLoopBEnabled(true);
             b.SetLoopBegin(30);
             b.SetPosition(30);
         },
         {0, 0, 200, 10},
         false,
         {Solid(0, 0, 200, 10, clWhite), Solid(60, 0, 200, 10, clBlack), Solid(0, 0, 60, 10, kBar),
          Rect(57, 0, 63, 10, clBlack, clGreen)},
         30},
        {"loop end alone: region from Min, no marker",
         [&](SeekBar& b) {
             frameless(b);
             // With only loop end 80 enabled, the loop region runs from Min to x 160 and no marker
             // is drawn; the marker belongs to the loop begin.
             b.SetLoopEEnabled(true);
             b.SetLoopEnd(80);
             b.SetPosition(50);
         },
         {0, 0, 200, 10},
         false,
         {Solid(0, 0, 200, 10, clWhite), Solid(0, 0, 160, 10, clBlack), Solid(0, 0, 100, 10, kBar)},
         50},
        {"loop limits outside the range fall back to Min and Max",
         [&](SeekBar& b) {
             frameless(b);
             b.SetLoopBEnabled(true);
             b.SetLoopEEnabled(true);
             // -20 and 150 lie outside 0..100, so the loop spans 0 to 200 and the 2-wide marker is
             // centred on 0, from -2 to 2; Position 25 gives a bar to x 50.
             b.SetLoopBegin(-20);
             b.SetLoopEnd(150);
             b.SetPosition(25);
             b.SetMarkerWidth(2);
         },
         {0, 0, 200, 10},
         false,
         {Solid(0, 0, 200, 10, clWhite), Solid(0, 0, 200, 10, clBlack), Solid(0, 0, 50, 10, kBar),
          Rect(-2, 0, 2, 10, clBlack, clGreen)},
         25},
        {"halves go to the even pixel, measured from the rectangle's left",
         [&](SeekBar& b) {
             // The rectangle starts at x 10 and is 10 wide for 0..4, so the offsets are 2.5 and
             // 7.5. Halves round to even, giving 2 and 8: the bar ends at 12, the loop starts at
             // 18, and the 1-wide marker spans 17 to 19.
             frameless(b);
             b.SetMax(4);
             b.SetPosition(1); // 2.5 pixels of 10
             b.SetLoopBEnabled(true);
             b.SetLoopBegin(3); // 7.5 pixels of 10
             b.SetMarkerWidth(1);
         },
         {10, 5, 20, 9},
         false,
         {Solid(10, 5, 20, 9, clWhite), Solid(18, 5, 20, 9, clBlack), Solid(10, 5, 12, 9, kBar),
          Rect(17, 5, 19, 9, clBlack, clGreen)},
         1},
        {"Min above Max: Position ends at Max and the bar is full",
         [](SeekBar& b) {
             // Position 50 is first raised to Min 100 and then brought down to Max 0, and the bar
             // is drawn full.
             b.SetMin(100);
             b.SetMax(0);
             b.SetPosition(50);
         },
         {0, 0, 200, 10},
         false,
         {Solid(1, 1, 199, 9, clWhite), Solid(1, 1, 199, 9, kBar)},
         0},
        {"transparent leaves the inside of the background alone",
         [](SeekBar& b) { b.SetPosition(50); },
         {0, 0, 200, 10},
         true,
         {Rect(1, 1, 199, 9, clWhite, std::nullopt), Solid(1, 1, 100, 9, kBar)},
         50},
        {"a position that is not a number draws no bar",
         [](SeekBar& b) { b.SetPosition(std::numeric_limits<long double>::quiet_NaN()); },
         {0, 0, 200, 10},
         false,
         {Solid(1, 1, 199, 9, clWhite), Solid(1, 1, 1, 9, kBar)},
         std::numeric_limits<long double>::quiet_NaN()},
        {"huge loop begin keeps the marker far outside, without overflow",
         [&](SeekBar& b) {
             // LoopBegin 1e30 is far beyond int pixels, so the marker position is held at 1<<30.
             // With width INT_MAX its left edge is 2^30 minus INT_MAX, that is -(1<<30)+1, and its
             // right edge stops at INT_MAX.
             frameless(b);
             b.SetLoopBEnabled(true);
             b.SetLoopBegin(1e30L);
             b.SetMarkerWidth(std::numeric_limits<int>::max());
         },
         {0, 0, 200, 10},
         false,
         {Solid(0, 0, 200, 10, clWhite), Solid(1 << 30, 0, 200, 10, clBlack),
          Solid(0, 0, 0, 10, kBar),
          Rect(-(1 << 30) + 1, 0, std::numeric_limits<int>::max(), 10, clBlack, clGreen)},
         0},
        {"a frame wider than the control leaves nothing to fill",
         [](SeekBar& b) { b.SetBorderWidth(std::numeric_limits<int>::max()); },
         {0, 0, 6, 4},
         false,
         {},
         0},
    };
    // Each case gets a new SeekBar so no settings carry over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeekBar bar;
        c.setup(bar);
        int changes = 0;
        // Handlers are attached only after setup, so they count only what DrawBar itself raises.
        bar.OnChange = [&](SeekBar&) { ++changes; };
        bar.OnRedraw = [&](Redraw) { ++changes; };
        // The canvas is sized to the rectangle's right and bottom so the whole rectangle lies on
        // it.
        RecordingCanvas canvas(c.rect.Right, c.rect.Bottom);
        bar.DrawBar(canvas, c.rect, c.transparent);
        EXPECT_EQ(canvas.Rectangles(), c.rectangles);
        if (std::isnan(c.positionAfter))
            EXPECT_TRUE(std::isnan(bar.Position()));
        else
            EXPECT_EQ(bar.Position(), c.positionAfter);
        EXPECT_EQ(changes, 0) << "drawing must neither notify nor ask to be drawn again";
    }
}

// One Paint case: the picture holds one string per pixel row, with one legend character per pixel.
struct PictureCase {
    const char* name;
    std::function<void(SeekBar&)> setup;
    std::vector<std::string> picture;
};

TEST(ProgressBar, PaintedPixels) {
    // Maps each colour the cases can paint to one character; kUnpainted marks pixels no drawing
    // reached.
    const std::map<TColor, char> legend = {
        {RecordingCanvas::kBtnShadow, 'S'},
        {RecordingCanvas::kBtnHighlight, 'H'},
        {RecordingCanvas::kBtnFace, 'F'},
        {kBar, '#'},
        {clWhite, 'w'},
        {clBlack, 'k'},
        {clYellow, 'y'},
        {clGreen, 'g'},
        {clLime, 'l'},
        {RecordingCanvas::kUnpainted, '.'},
    };
    const PictureCase cases[] = {
        {"lowered bevel: shadow on top and left, highlight wins the far corners",
         [](SeekBar& b) {
             // At 8 by 4 with the default lowered one-pixel bevel, 6 by 2 pixels are left inside,
             // and Position 50 fills the left 3 columns.
             b.SetBounds(8, 4);
             b.SetPosition(50);
         },
         {"SSSSSSSH", //
          "S###wwwH", //
          "S###wwwH", //
          "HHHHHHHH"}},
        {"raised bevel, border and single inner bevel around bar, loop and marker",
         [](SeekBar& b) {
             // From the outside in: a raised bevel with the highlight on the top and left, a
             // one-pixel yellow border, a single inner bevel in ColorBevelSingle, and then the
             // bar, lime loop and green-filled marker.
             b.SetBounds(12, 9);
             b.SetBevelOuter(TCatBevelStyle::bsRaised);
             b.SetBorderWidth(1);
             b.SetColorBorder(clYellow);
             b.SetBevelInner(TCatBevelStyle::bsSingle);
             b.SetBevelInnerWidth(1);
             b.SetColorLoop(clLime);
             b.SetLoopBEnabled(true);
             b.SetLoopBegin(50);
             b.SetPosition(50);
             b.SetMarkerWidth(2);
         },
         {"HHHHHHHHHHHS", //
          "HyyyyyyyyyyS", //
          "HykkkkkkkkyS", //
          "Hyk#kkkklkyS", //
          "Hyk#kggklkyS", //
          "Hyk#kkkklkyS", //
          "HykkkkkkkkyS", //
          "HyyyyyyyyyyS", //
          "SSSSSSSSSSSS"}},
        {"default border colour is the button face; a frame too wide fills the control",
         [](SeekBar& b) {
             // A border far wider than the 5 by 4 control leaves the border colour on every pixel.
             b.SetBounds(5, 4);
             b.SetBevelOuterWidth(0);
             b.SetBorderWidth(1'000'000'000);
         },
         {"FFFFF", //
          "FFFFF", //
          "FFFFF", //
          "FFFFF"}},
        {"the main window's colours once a movie is loaded",
         [](SeekBar& b) {
             // A one-pixel black border leaves 12 by 3 pixels inside, and the marker at 50 is
             // outlined in ColorBevelSingle yellow and filled with ColorLBegin white, as the
             // DrawBar cases also show with the default black and green.
             b.SetBounds(14, 5);
             b.SetBevelOuterWidth(0);
             b.SetBorderWidth(1);
             b.SetColorBorder(clBlack);
             b.SetColorBar(clLime);
             b.SetColorLBegin(clWhite);
             b.SetColorBevelSingle(clYellow);
             b.SetLoopBEnabled(true);
             b.SetMarkerWidth(2);
             b.SetLoopBegin(50);
             b.SetPosition(50);
         },
         {"kkkkkkkkkkkkkk", //
          "kllllyyyykkkkk", //
          "kllllywwykkkkk", //
          "kllllyyyykkkkk", //
          "kkkkkkkkkkkkkk"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeekBar bar;
        c.setup(bar);
        // The canvas matches the control's size so the picture covers each pixel.
        RecordingCanvas canvas(bar.Width(), bar.Height());
        bar.Paint(canvas);
        EXPECT_EQ(canvas.Picture(legend), c.picture);
    }
}

// One setter case: redraw is the single redraw kind expected, or none, and change says whether
// OnChange fires once.
struct SetterCase {
    const char* name;
    std::function<void(SeekBar&)> set;
    std::optional<Redraw> redraw;
    bool change;
};

TEST(ProgressBar, SetterRules) {
    using enum TCatBevelStyle;
    const auto I = Redraw::Invalidate;
    const auto R = Redraw::Repaint;
    // Colours, widths, bevels and size ask for Invalidate; position, range, loop and
    // default-position setters ask for Repaint; Step asks for nothing. Only Position, Min,
    // LoopBegin and LoopEnd notify OnChange.
    const SetterCase cases[] = {
        {"ColorBackground", [](SeekBar& b) { b.SetColorBackground(clRed); }, I, false},
        {"ColorBar", [](SeekBar& b) { b.SetColorBar(clRed); }, I, false},
        {"ColorLBegin", [](SeekBar& b) { b.SetColorLBegin(clRed); }, I, false},
        {"ColorLEnd", [](SeekBar& b) { b.SetColorLEnd(clLime); }, I, false},
        {"ColorLoop", [](SeekBar& b) { b.SetColorLoop(clRed); }, I, false},
        {"ColorBorder", [](SeekBar& b) { b.SetColorBorder(clRed); }, I, false},
        {"ColorBevelSingle", [](SeekBar& b) { b.SetColorBevelSingle(clRed); }, I, false},
        {"BorderWidth", [](SeekBar& b) { b.SetBorderWidth(2); }, I, false},
        {"BevelOuterWidth", [](SeekBar& b) { b.SetBevelOuterWidth(2); }, I, false},
        {"BevelInnerWidth", [](SeekBar& b) { b.SetBevelInnerWidth(2); }, I, false},
        {"BevelInner", [](SeekBar& b) { b.SetBevelInner(bsSingle); }, I, false},
        {"BevelOuter", [](SeekBar& b) { b.SetBevelOuter(bsRaised); }, I, false},
        {"MarkerWidth", [](SeekBar& b) { b.SetMarkerWidth(4); }, I, false},
        {"Width", [](SeekBar& b) { b.SetWidth(676); }, I, false},
        {"Height", [](SeekBar& b) { b.SetHeight(8); }, I, false},
        {"Step", [](SeekBar& b) { b.SetStep(5); }, std::nullopt, false},
        {"Position", [](SeekBar& b) { b.SetPosition(40); }, R, true},
        {"Min", [](SeekBar& b) { b.SetMin(10); }, R, true},
        {"Max", [](SeekBar& b) { b.SetMax(50); }, R, false},
        {"LoopBegin", [](SeekBar& b) { b.SetLoopBegin(10); }, R, true},
        {"LoopEnd", [](SeekBar& b) { b.SetLoopEnd(90); }, R, true},
        {"LoopBEnabled", [](SeekBar& b) { b.SetLoopBEnabled(true); }, R, false},
        {"LoopEEnabled", [](SeekBar& b) { b.SetLoopEEnabled(true); }, R, false},
        {"PositionDefault", [](SeekBar& b) { b.SetPositionDefault(20); }, R, false},
        {"ShowDefault", [](SeekBar& b) { b.SetShowDefault(true); }, R, false},
        // Exact comparison in extended precision: steps too small for a double still count.
        {"Position by the smallest step",
         [](SeekBar& b) { b.SetPosition(std::numeric_limits<long double>::denorm_min()); }, R,
         true},
        {"Max just above 100", [](SeekBar& b) { b.SetMax(std::nextafter(100.0L, 200.0L)); },
         R, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeekBar bar;
        std::vector<Redraw> redraws;
        int changes = 0;
        bar.OnRedraw = [&](Redraw how) { redraws.push_back(how); };
        bar.OnChange = [&](SeekBar& sender) {
            EXPECT_EQ(&sender, &bar);
            ++changes;
        };
        // Each case's value differs from the default, so the first call is a real change.
        c.set(bar);
        EXPECT_EQ(redraws, c.redraw ? std::vector{*c.redraw} : std::vector<Redraw>{});
        EXPECT_EQ(changes, c.change ? 1 : 0);
        // A second call with the same value must add neither a redraw nor a notification.
        c.set(bar);
        EXPECT_EQ(redraws.size(), c.redraw ? 1u : 0u) << "the same value again must do nothing";
        EXPECT_EQ(changes, c.change ? 1 : 0);
    }
}

TEST(ProgressBar, DefaultsAndUnclampedValues) {
    SeekBar bar;
    EXPECT_EQ(bar.ColorBackground(), clWhite);
    EXPECT_EQ(bar.ColorBar(), clHighlight);
    EXPECT_EQ(bar.ColorLBegin(), clGreen);
    EXPECT_EQ(bar.ColorLEnd(), clRed);
    EXPECT_EQ(bar.ColorLoop(), clBlack);
    EXPECT_EQ(bar.ColorBorder(), clBtnFace);
    EXPECT_EQ(bar.ColorBevelSingle(), clBlack);
    EXPECT_EQ(bar.BorderWidth(), 0);
    EXPECT_EQ(bar.BevelOuterWidth(), 1);
    EXPECT_EQ(bar.BevelInnerWidth(), 0);
    EXPECT_EQ(bar.BevelInner(), TCatBevelStyle::bsRaised);
    EXPECT_EQ(bar.BevelOuter(), TCatBevelStyle::bsLowered);
    EXPECT_EQ(bar.Step(), 0);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.LoopBegin(), 0);
    EXPECT_EQ(bar.LoopEnd(), 100);
    EXPECT_FALSE(bar.LoopBEnabled());
    EXPECT_FALSE(bar.LoopEEnabled());
    EXPECT_EQ(bar.MarkerWidth(), 3);
    EXPECT_EQ(bar.PositionDefault(), 50);
    EXPECT_FALSE(bar.ShowDefault());
    EXPECT_EQ(bar.Width(), 200);
    EXPECT_EQ(bar.Height(), 10);

    // Setters store what they are given; only painting brings Position into range.
    bar.SetPosition(150);
    // A negative marker width and a loop begin below Min are kept as given too.
    bar.SetMarkerWidth(-5);
    bar.SetLoopBegin(-1);
    EXPECT_EQ(bar.Position(), 150);
    EXPECT_EQ(bar.MarkerWidth(), -5);
    EXPECT_EQ(bar.LoopBegin(), -1);
}

TEST(ProgressBar, SystemColoursResolveThroughTheCanvas) {
    SeekBar bar;
    bar.SetBevelOuter(TCatBevelStyle::bsRaised);
    bar.SetPosition(100);
    RecordingCanvas canvas(bar.Width(), bar.Height());
    // The canvas maps system colour ids to RGB values, so the distinct values below show which
    // system colour each part is painted with.
    canvas.SetSystemColor(SysColorHighlight, 0x123456);
    canvas.SetSystemColor(SysColorBtnHighlight, 0x0000AA);
    canvas.SetSystemColor(SysColorBtnShadow, 0x00BB00);
    bar.Paint(canvas);
    EXPECT_EQ(canvas.Pixel(0, 0), 0x0000AAu);   // raised: highlight top-left
    EXPECT_EQ(canvas.Pixel(199, 5), 0x00BB00u); // shadow bottom-right
    EXPECT_EQ(canvas.Pixel(100, 5), 0x123456u); // the bar in the highlight colour
}

TEST(ProgressBar, MouseEnterAndExitOnlyWhenEnabled) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        SeekBar bar;
        bar.SetEnabled(enabled);
        std::vector<std::string> calls;
        bar.MouseEnter(); // no handlers yet: nothing to call
        bar.OnMouseEnter = [&](SeekBar& sender) {
            EXPECT_EQ(&sender, &bar);
            calls.push_back("enter");
        };
        bar.OnMouseExit = [&](SeekBar& sender) {
            EXPECT_EQ(&sender, &bar);
            calls.push_back("exit");
        };
        // A disabled bar must call neither handler.
        bar.MouseEnter();
        bar.MouseExit();
        const std::vector<std::string> expected =
            enabled ? std::vector<std::string>{"enter", "exit"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected);
    }
}

} // namespace
} // namespace ov
