#pragma once
#include "ports/Dialogs.h"

#include <QList>
#include <functional>

namespace ov::test {

// Records every message and answers from a script (Ok when the script runs out).
class FakeDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        QString caption;
        MessageButtons buttons;
    };
    MessageAnswer MessageBox(const QString& text, const QString& caption,
                             MessageButtons buttons) override {
        messages.append({text, caption, buttons});
        if (onMessage) onMessage(text); // as if events ran while the box is up
        return answers.isEmpty() ? MessageAnswer::Ok : answers.takeFirst();
    }
    QStringList OpenFiles(const OpenFilesRequest& request) override {
        openRequests.append(request);
        return openAnswers.isEmpty() ? QStringList() : openAnswers.takeFirst();
    }
    QStringList Texts() const {
        QStringList texts;
        for (const Message& m : messages) texts << m.text;
        return texts;
    }

    std::function<void(const QString& text)> onMessage;
    QList<Message> messages;
    QList<MessageAnswer> answers;
    QList<OpenFilesRequest> openRequests;
    QList<QStringList> openAnswers;
};

} // namespace ov::test
