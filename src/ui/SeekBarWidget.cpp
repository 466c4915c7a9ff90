/*
 * Bridges a core SeekBar to a Qt widget. QPainterCanvas turns the bar's drawing calls into clipped
 * fillRect calls on a QPainter and maps system colour indexes to palette roles, while
 * SeekBarWidget forwards paint, size, enable, hover and mouse events to the bar. The widget either
 * owns its bar or shows one owned elsewhere. It always installs the bar's OnResize hook, and
 * installs OnRedraw only when it follows the bar; the destructor clears the hooks it installed.
 * Size flows both ways, and syncingSize_ keeps a size the layout imposed from being echoed back.
 */
#include "ui/SeekBarWidget.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ov {

namespace {

// TColor packs red in the low byte, then green, then blue, so 0x0000FF gives red 255, green 0,
// blue 0.
QColor QColorOf(TColor rgb) {
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

// Inverse of QColorOf; alpha is dropped, so every colour comes back opaque.
TColor TColorOf(const QColor& c) {
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
           (static_cast<TColor>(c.blue()) << 16);
}

// Floors rather than truncates, so a position of -0.5 just left of the widget gives -1, not 0.
int MouseX(const QMouseEvent* event) {
    return static_cast<int>(std::floor(event->position().x()));
}

} // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, const QPalette& palette)
    : painter_(painter), palette_(palette) {}

void QPainterCanvas::Fill(const TRect& r, TColor color) {
    // Pieces may reach far outside; cut them to the device before Qt sees their size.
    const QPaintDevice* device = painter_.device();
    // Example: a piece {-5, 2, 300, 10} on a 200-pixel-wide device becomes {0, 2, 200, 10}.
    const TRect clipped{std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, device->width()),
                        std::min(r.Bottom, device->height())};
    // A piece lying wholly outside the device clips to an empty rectangle and draws nothing.
    if (clipped.IsEmpty()) return;
    painter_.fillRect(QRect(clipped.Left, clipped.Top, static_cast<int>(clipped.Width()),
                            static_cast<int>(clipped.Height())),
                      QColorOf(color));
}

void QPainterCanvas::HorzLine(int x0, int x1, int y, TColor color) {
    Fill(HorzLineSpan(x0, x1, y), color);
}

void QPainterCanvas::VertLine(int x, int y0, int y1, TColor color) {
    Fill(VertLineSpan(x, y0, y1), color);
}

void QPainterCanvas::Rectangle(const TRect& r, TColor pen, std::optional<TColor> brush) {
    // Every piece of the outline and fill goes through Fill, so each one is clipped the same way.
    RasterRectangle(r, pen, brush, [this](const TRect& piece, TColor c) { Fill(piece, c); });
}

TColor QPainterCanvas::SystemColorRgb(int index) const {
    // System colours do not change with focus or enabled state, so always the active group.
    const auto role = [&]() -> std::optional<QPalette::ColorRole> {
        switch (index) {
        case SysColorHighlight:
            return QPalette::Highlight;
        case SysColorBtnFace:
            return QPalette::Button;
        case SysColorBtnShadow:
            return QPalette::Dark;
        case SysColorBtnHighlight:
            return QPalette::Light;
        default:
            return std::nullopt;
        }
    }();
    // Indexes with no matching role give clBlack.
    return role ? TColorOf(palette_.color(QPalette::Active, *role)) : clBlack;
}

SeekBarWidget::SeekBarWidget(QWidget* parent)
    : QWidget(parent), owned_(std::make_unique<SeekBar>()), bar_(*owned_) {
    Connect(Redraws::FollowBar);
}

SeekBarWidget::SeekBarWidget(SeekBar& bar, QWidget* parent, Redraws redraws)
    : QWidget(parent), bar_(bar) {
    Connect(redraws);
}

SeekBarWidget::~SeekBarWidget() {
    // OnRedraw was installed only when following the bar, so it is cleared only then; OnResize is
    // always installed, so it is always cleared.
    if (followsBar_) bar_.OnRedraw = nullptr;
    bar_.OnResize = nullptr;
}

void SeekBarWidget::Connect(Redraws redraws) {
    // The bar paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Hovering without a button still reports the x under the mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    resize(bar_.Width(), bar_.Height());
    // The bar starts with the widget's current enabled state; later changes arrive through
    // changeEvent.
    bar_.SetEnabled(isEnabled());
    followsBar_ = redraws == Redraws::FollowBar;
    // Repaint paints at once, synchronously; any other request goes through update(), which Qt
    // queues and merges.
    if (followsBar_) bar_.OnRedraw = [this](SeekBar::Redraw how) {
        if (how == SeekBar::Redraw::Repaint)
            repaint();
        else
            update();
    };
    bar_.OnResize = [this] {
        // While resizeEvent pushes the layout's size into the bar, this hook would otherwise
        // resize the widget straight back to the bar's size.
        if (syncingSize_) return;
        updateGeometry();
        resize(bar_.Width(), bar_.Height());
    };
}

QSize SeekBarWidget::sizeHint() const {
    return {bar_.Width(), bar_.Height()};
}

QSize SeekBarWidget::minimumSizeHint() const {
    // A minimum width of 0 lets layouts squeeze the bar fully; only the height is fixed.
    return {0, bar_.Height()};
}

void SeekBarWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPainterCanvas canvas(painter, palette());
    // The canvas holds references to the painter and palette, so it lives only for this paint.
    bar_.Paint(canvas);
}

void SeekBarWidget::resizeEvent(QResizeEvent* event) {
    // The layout has the last word on the size; the bar learns it here.
    syncingSize_ = true;
    bar_.SetBounds(width(), height());
    syncingSize_ = false;
    QWidget::resizeEvent(event);
}

void SeekBarWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) bar_.SetEnabled(isEnabled());
    // System colours are read from the palette, so a palette change needs a repaint.
    if (event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}

void SeekBarWidget::enterEvent(QEnterEvent* event) {
    bar_.MouseEnter();
    QWidget::enterEvent(event);
}

void SeekBarWidget::leaveEvent(QEvent* event) {
    bar_.MouseExit();
    QWidget::leaveEvent(event);
}

void SeekBarWidget::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(MouseX(event));
}

void SeekBarWidget::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(MouseX(event));
}

void SeekBarWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) OnMouseUp(MouseX(event));
}

} // namespace ov
