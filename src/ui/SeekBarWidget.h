#pragma once
#include "core/controls/SeekBar.h"

#include <QPalette>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;

namespace ov {

// Canvas over a QPainter; system colours come from a widget palette.
class QPainterCanvas : public Canvas {
public:
    QPainterCanvas(QPainter& painter, const QPalette& palette);

    void HorzLine(int x0, int x1, int y, TColor color) override;
    void VertLine(int x, int y0, int y1, TColor color) override;
    void Rectangle(const TRect& r, TColor pen, std::optional<TColor> brush) override;

protected:
    TColor SystemColorRgb(int index) const override;

private:
    void Fill(const TRect& r, TColor color);

    QPainter& painter_;
    const QPalette& palette_;
};

// Shows a SeekBar and passes the mouse on; what is drawn is the bar's business.
class SeekBarWidget : public QWidget {
    Q_OBJECT
public:
    using MouseHook = std::function<void(int x)>;

    // With a bar of its own.
    explicit SeekBarWidget(QWidget* parent = nullptr);
    // Who draws the widget again when a bar owned elsewhere changes: the bar itself through
    // OnRedraw, or the bar's owner, which calls update() when it shows its changes.
    enum class Redraws { FollowBar, ByOwner };
    // Showing a bar owned elsewhere, which must outlive the widget.
    explicit SeekBarWidget(SeekBar& bar, QWidget* parent = nullptr,
                           Redraws redraws = Redraws::FollowBar);
    ~SeekBarWidget() override;

    SeekBar& Bar() { return bar_; }

    // x in the widget's own coordinates; any button.
    MouseHook OnMouseDown;
    MouseHook OnMouseMove;
    MouseHook OnMouseUp;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Connect(Redraws redraws);

    std::unique_ptr<SeekBar> owned_;
    SeekBar& bar_;
    bool syncingSize_ = false;
    bool followsBar_ = true;
};

} // namespace ov
