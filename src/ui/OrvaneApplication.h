#pragma once
#include <QApplication>
#include <exception>
#include <functional>

namespace ov {

// The application object: every exception that escapes an event handler or a timer callback
// reaches the handler instead of ending the process.
class OrvaneApplication : public QApplication {
    Q_OBJECT
public:
    OrvaneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // The application's name. No display name is set: Qt adds one to every window title the
    // desktop gets, and the player's titles stand as they are ("Form1", "CRASH? :'(").
    static void NameApplication();

    // The exception and the class of the object whose event handler it escaped.
    std::function<void(const std::exception&, const QString& senderClass)> onException;
};

// How long the mouse rests before a hint shows, and how long a hint stays, for every widget of
// the application, those made later included. A widget with a hint time of its own keeps it.
void ApplyHintTiming(int pauseMs, int hidePauseMs);

} // namespace ov
