/*
 * Keeps the properties of a seek bar and draws it onto a Canvas. Each setter stores its value
 * through Assign, and only a real change makes it ask the host to redraw through OnRedraw:
 * appearance setters use Invalidate, value setters use Repaint. SetPosition, SetMin, SetLoopBegin
 * and SetLoopEnd also raise OnChange. Paint calls DrawBar, which strips the outer bevel, the
 * border and the inner bevel off the rectangle one ring at a time. DrawContent then maps Min..Max
 * onto the pixels that are left through XOf, and fills the loop region, the bar and the loop-begin
 * marker in that order.
 */
#include "core/controls/SeekBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ov {

namespace {

// Far enough outside any control that clipping hides it, and safe to add a marker width to.
constexpr long double kCoordinateLimit = 1 << 30;

// Ties round to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 because floor -3
// is odd. Other fractions round to the nearest integer. An infinite v gives a NaN fraction, which
// fails both tests, so v comes back infinite for the caller to clamp.
long double RoundHalfEven(long double v) {
    const long double down = std::floor(v);
    const long double fraction = v - down;
    if (fraction > 0.5L) return down + 1;
    if (fraction < 0.5L) return down;
    return std::fmod(down, 2.0L) == 0 ? down : down + 1;
}

// x of a percentage across [left, left + width); positions that are not numbers stay at left.
std::int64_t XOf(long double percent, std::int64_t left, std::int64_t width) {
    // Example: width 196 at 25 percent gives offset 49, so x is left + 49. Width 10 at 25 percent
    // gives 2.5, which rounds to 2. The clamp keeps the cast to int64 defined even for huge or
    // infinite offsets.
    long double offset = static_cast<long double>(width) * percent / 100;
    if (std::isnan(offset)) offset = 0;
    offset = std::clamp(RoundHalfEven(offset), -kCoordinateLimit, kCoordinateLimit);
    return left + static_cast<std::int64_t>(offset);
}

// Every setter leaves an unchanged value alone: no redraw, no OnChange. Floats compare exactly.
template <class T> bool Assign(T& field, T value) {
    if (field == value) return false;
    field = value;
    return true;
}

// Clamps to int's range instead of wrapping, so a far-off x stays far off on the same side.
int ToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

// Both redraw helpers do nothing until the host has connected OnRedraw.
void SeekBar::Invalidate() {
    if (OnRedraw) OnRedraw(Redraw::Invalidate);
}

void SeekBar::Repaint() {
    if (OnRedraw) OnRedraw(Redraw::Repaint);
}

// Virtual, so a subclass can hook the notification. In this file it runs only after a setter has
// already requested its Repaint.
void SeekBar::Change() {
    if (OnChange) OnChange(*this);
}

// Appearance setters ask for a deferred redraw, while the value setters further down ask for an
// immediate Repaint.
void SeekBar::SetColorBackground(TColor value) {
    if (Assign(FColorBackground, value)) Invalidate();
}

void SeekBar::SetColorBar(TColor value) {
    if (Assign(FColorBar, value)) Invalidate();
}

void SeekBar::SetColorLBegin(TColor value) {
    if (Assign(FColorLBegin, value)) Invalidate();
}

void SeekBar::SetColorLEnd(TColor value) {
    if (Assign(FColorLEnd, value)) Invalidate();
}

void SeekBar::SetColorLoop(TColor value) {
    if (Assign(FColorLoop, value)) Invalidate();
}

void SeekBar::SetColorBorder(TColor value) {
    if (Assign(FColorBorder, value)) Invalidate();
}

void SeekBar::SetColorBevelSingle(TColor value) {
    if (Assign(FColorBevelSingle, value)) Invalidate();
}

void SeekBar::SetBorderWidth(int value) {
    if (Assign(FBorderWidth, value)) Invalidate();
}

void SeekBar::SetBevelOuterWidth(int value) {
    if (Assign(FBevelOuterWidth, value)) Invalidate();
}

void SeekBar::SetBevelInnerWidth(int value) {
    if (Assign(FBevelInnerWidth, value)) Invalidate();
}

void SeekBar::SetBevelInner(TCatBevelStyle value) {
    if (Assign(FBevelInner, value)) Invalidate();
}

void SeekBar::SetBevelOuter(TCatBevelStyle value) {
    if (Assign(FBevelOuter, value)) Invalidate();
}

void SeekBar::SetMarkerWidth(int value) {
    if (Assign(FMarkerWidth, value)) Invalidate();
}

void SeekBar::SetPosition(long double value) {
    // The repaint is requested before OnChange runs, and setting an equal value triggers neither.
    if (!Assign(FPosition, value)) return;
    Repaint();
    Change();
}

void SeekBar::SetMin(long double value) {
    if (!Assign(FMin, value)) return;
    Repaint();
    Change();
}

void SeekBar::SetMax(long double value) {
    if (Assign(FMax, value)) Repaint();
}

void SeekBar::SetLoopBegin(long double value) {
    if (!Assign(FLoopBegin, value)) return;
    Repaint();
    Change();
}

void SeekBar::SetLoopEnd(long double value) {
    if (!Assign(FLoopEnd, value)) return;
    Repaint();
    Change();
}

void SeekBar::SetLoopBEnabled(bool value) {
    if (Assign(FLoopBEnabled, value)) Repaint();
}

void SeekBar::SetLoopEEnabled(bool value) {
    if (Assign(FLoopEEnabled, value)) Repaint();
}

void SeekBar::SetPositionDefault(long double value) {
    if (Assign(FPositionDefault, value)) Repaint();
}

void SeekBar::SetShowDefault(bool value) {
    if (Assign(FShowDefault, value)) Repaint();
}

void SeekBar::SetStep(long double value) {
    FStep = value;
}

// Width and height both go through SetBounds, so the clamping and the single OnResize happen in
// one place.
void SeekBar::SetWidth(int value) {
    SetBounds(value, FHeight);
}

void SeekBar::SetHeight(int value) {
    SetBounds(FWidth, value);
}

// OnResize runs before the redraw request. A size that clamps to the current one, such as -5 when
// the width is already 0, does nothing.
void SeekBar::SetBounds(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == FWidth && height == FHeight) return;
    FWidth = width;
    FHeight = height;
    if (OnResize) OnResize();
    Invalidate();
}

// Only stored, so changing it does not redraw the control.
void SeekBar::SetEnabled(bool value) {
    FEnabled = value;
}

// Enter and exit are reported only while enabled and only when a handler is set.
void SeekBar::MouseEnter() {
    if (FEnabled && OnMouseEnter) OnMouseEnter(*this);
}

void SeekBar::MouseExit() {
    if (FEnabled && OnMouseExit) OnMouseExit(*this);
}

void SeekBar::Paint(Canvas& canvas) {
    DrawBar(canvas, TRect{0, 0, FWidth, FHeight}, false);
}

// Each ring draws the top row and left column in topLeft and the bottom row and right column in
// bottomRight. It then shrinks r by one on every side. Because r is updated in place, the caller
// carries on inside the rings: r (0, 0, 200, 10) with count 2 ends as (2, 2, 198, 8).
void SeekBar::DrawFrameRings(Canvas& canvas, TRect& r, int count, TColor topLeft,
                                   TColor bottomRight) {
    // Rings stop once nothing is left inside them, so a frame wider than the control
    // neither spills outside it nor spins through millions of rings.
    for (int i = 0; i < count && !r.IsEmpty(); ++i) {
        canvas.HorzLine(r.Left, r.Right, r.Top, topLeft);
        canvas.VertLine(r.Left, r.Top, r.Bottom, topLeft);
        canvas.HorzLine(r.Left, r.Right, r.Bottom - 1, bottomRight);
        canvas.VertLine(r.Right - 1, r.Top, r.Bottom, bottomRight);
        r = TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
}

// Lowered puts the shadow colour top-left and the highlight bottom-right, raised swaps them, and
// single uses FColorBevelSingle on all four sides. Both colours are resolved through the canvas
// before drawing.
void SeekBar::DrawRings(Canvas& canvas, TRect& r, int count, TCatBevelStyle style) {
    TColor topLeft = clBtnShadow;
    TColor bottomRight = clBtnHighlight;
    if (style == TCatBevelStyle::bsRaised) std::swap(topLeft, bottomRight);
    if (style == TCatBevelStyle::bsSingle) topLeft = bottomRight = FColorBevelSingle;
    DrawFrameRings(canvas, r, count, canvas.Resolve(topLeft), canvas.Resolve(bottomRight));
}

// The outer bevel, the border and the inner bevel are drawn in that order, each one shrinking r,
// so DrawContent receives only the interior. With the default outer width of 1, a 200 by 10
// control leaves (1, 1, 199, 9).
void SeekBar::DrawBar(Canvas& canvas, const TRect& rect, bool transparent) {
    TRect r = rect;
    DrawRings(canvas, r, FBevelOuterWidth, FBevelOuter);
    const TColor border = canvas.Resolve(FColorBorder);
    DrawFrameRings(canvas, r, FBorderWidth, border, border);
    DrawRings(canvas, r, FBevelInnerWidth, FBevelInner);
    if (r.IsEmpty()) return;

    const TColor background = canvas.Resolve(FColorBackground);
    // When transparent, the Rectangle's optional colour is left empty; otherwise the background
    // colour is passed twice.
    canvas.Rectangle(r, background, transparent ? std::nullopt : std::optional(background));
    DrawContent(canvas, r);
}

// Turns Position and the loop bounds into percentages of Max - Min, then into x positions through
// XOf. Example: Min 0, Max 200 and Position 50 give p = 25, and with r 196 pixels wide the bar
// ends at r.Left + 49.
void SeekBar::DrawContent(Canvas& canvas, const TRect& r) {
    // Painting keeps the stored position in range without telling anyone.
    if (FMin > FPosition) FPosition = FMin;
    if (FMax < FPosition) FPosition = FMax;

    long double lb = FMin;
    // The loop begin is used only while enabled and not below Min, and the end only while enabled
    // and not above Max; otherwise Min or Max is used.
    if (FLoopBEnabled && FLoopBegin >= FMin) lb = FLoopBegin;
    long double le = FMax;
    if (FLoopEEnabled && FLoopEnd <= FMax) le = FLoopEnd;

    const long double d = FMax - FMin;
    long double p = 100;
    long double b = 100;
    long double e = 100;
    // When Max equals Min all three percentages stay at 100, so the bar fills the interior and the
    // loop region has zero width at the right edge.
    if (d != 0) {
        p = (FPosition - FMin) / d * 100;
        b = (lb - FMin) / d * 100;
        e = (le - FMin) / d * 100;
    }

    const std::int64_t w = r.Width();
    const auto x = [&](long double q) { return XOf(q, r.Left, w); };

    // The loop region is painted before the bar, so the bar covers it up to the position.
    if (FLoopBEnabled || FLoopEEnabled) {
        const TColor loop = canvas.Resolve(FColorLoop);
        canvas.Rectangle(TRect{ToInt(x(b)), r.Top, ToInt(x(e)), r.Bottom}, loop, loop);
    }

    const TColor bar = canvas.Resolve(FColorBar);
    // At or past 100 percent the interior is used as it is, so no rounding affects the right end.
    const TRect barRect = p >= 100 ? r : TRect{r.Left, r.Top, ToInt(x(p)), r.Bottom};
    canvas.Rectangle(barRect, bar, bar);

    // The marker spans FMarkerWidth on each side of the loop begin: with the default 3 at x 50 it
    // covers 47 to 53. Offsets are limited to 2^30, so adding the marker width cannot overflow
    // before ToInt clamps.
    if (FLoopBEnabled) {
        const std::int64_t xb = x(b);
        canvas.Rectangle(TRect{ToInt(xb - FMarkerWidth), r.Top, ToInt(xb + FMarkerWidth), r.Bottom},
                         canvas.Resolve(FColorBevelSingle), canvas.Resolve(FColorLBegin));
    }
}

} // namespace ov
