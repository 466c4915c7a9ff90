#pragma once
#include "ports/Languages.h"

#include <QStringList>
#include <memory>

class QTranslator;

namespace ov {

// Languages from Qt Linguist files ("*.lng", compiled by lrelease). A file's identifier is its
// name without the extension; the name shown is the file's own translation of "English" in the
// context "Language".
class QtLanguages : public Languages {
public:
    QtLanguages();
    ~QtLanguages() override;
    QtLanguages(const QtLanguages&) = delete;
    QtLanguages& operator=(const QtLanguages&) = delete;

    void Scan(const QString& folder, const QString& mask) override;
    int Count() const override;
    QString Name(int position) const override;
    QString Id(int position) const override;
    void Activate(const QString& id) override;

private:
    struct File {
        QString id;
        QString path;
        QString name;
    };
    std::vector<File> files_;
    // The installed translator; none while the built-in language is current.
    std::unique_ptr<QTranslator> current_;
    // Qt's own texts in that language, when installed.
    std::unique_ptr<QTranslator> qtTexts_;
};

} // namespace ov
