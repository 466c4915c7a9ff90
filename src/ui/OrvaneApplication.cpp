#include "ui/OrvaneApplication.h"

#include "core/app/Product.h"
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <stdexcept>

namespace ov {

namespace {
QString SenderClass(const QObject* receiver) {
    return receiver ? QString::fromLatin1(receiver->metaObject()->className()) : QString();
}

// The hint pause, through the style every widget asks before it shows a hint.
class HintTimingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return pauseMs;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    int pauseMs = 0;
};

// The hide pause: Qt has no style hint for it, so each widget gets it as its hint duration
// when it is polished (before it is first shown).
class HintDurations : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType())
            Give(static_cast<QWidget*>(watched));
        return false;
    }
    // Widgets that still have Qt's own duration, or the one given before, take the new one.
    void Set(int hidePauseMs) {
        previousMs_ = hidePauseMs_;
        hidePauseMs_ = hidePauseMs;
        for (QWidget* widget : QApplication::allWidgets())
            Give(widget);
    }
    int HidePauseMs() const { return hidePauseMs_; }

private:
    void Give(QWidget* widget) const {
        const int own = widget->toolTipDuration();
        if (own < 0 || (previousMs_ >= 0 && own == previousMs_))
            widget->setToolTipDuration(hidePauseMs_);
    }
    int hidePauseMs_ = -1;
    int previousMs_ = -1;
};
} // namespace

OrvaneApplication::OrvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void OrvaneApplication::NameApplication() {
    QCoreApplication::setApplicationName(ProductName());
}

bool OrvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (onException) onException(e, SenderClass(receiver));
    } catch (...) {
        if (onException) onException(std::runtime_error("Unknown exception"), SenderClass(receiver));
    }
    return false;
}

void ApplyHintTiming(int pauseMs, int hidePauseMs) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    auto* style = dynamic_cast<HintTimingStyle*>(QApplication::style());
    if (!style) {
        // Over the style in use, whichever it is.
        style = new HintTimingStyle(QApplication::style()->name());
        QApplication::setStyle(style);
    }
    style->pauseMs = pauseMs;
    static QPointer<HintDurations> durations;
    if (!durations) {
        durations = new HintDurations;
        durations->setParent(app);
        app->installEventFilter(durations);
    }
    if (durations->HidePauseMs() != hidePauseMs) durations->Set(hidePauseMs);
}

} // namespace ov
