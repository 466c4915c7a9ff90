#include "adapters/qt/QtLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace ov {

namespace {

const char* const kNameContext = "Language";
// The built-in language's own name; each file translates it into the name of its language.
const char* const kBuiltInName = QT_TRANSLATE_NOOP("Language", "English");

// The standard buttons of the message boxes are Qt's own texts; our files translate them, since
// the system may have no Qt translations installed.
[[maybe_unused]] const char* const kStandardButtons[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"), QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"), QT_TRANSLATE_NOOP("QPlatformTheme", "&No")};

} // namespace

QtLanguages::QtLanguages() = default;

QtLanguages::~QtLanguages() {
    Activate(QString());
}

void QtLanguages::Scan(const QString& folder, const QString& mask) {
    files_.clear();
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({mask}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& fileName : names) {
        File file;
        file.path = dir.filePath(fileName);
        file.id = QFileInfo(fileName).completeBaseName();
        QTranslator reader;
        // A file Qt cannot read is no language.
        if (!reader.load(file.path)) continue;
        file.name = reader.translate(kNameContext, kBuiltInName);
        if (file.name.isEmpty()) file.name = file.id;
        files_.push_back(std::move(file));
    }
}

int QtLanguages::Count() const {
    return 1 + static_cast<int>(files_.size());
}

QString QtLanguages::Name(int position) const {
    if (position == 0) return QString::fromLatin1(kBuiltInName);
    if (position < 0 || position >= Count()) return {};
    return files_[static_cast<std::size_t>(position - 1)].name;
}

QString QtLanguages::Id(int position) const {
    if (position <= 0 || position >= Count()) return {};
    return files_[static_cast<std::size_t>(position - 1)].id;
}

void QtLanguages::Activate(const QString& id) {
    // Removing and installing each tell every widget (QEvent::LanguageChange).
    for (auto* installed : {&current_, &qtTexts_}) {
        if (!*installed) continue;
        QCoreApplication::removeTranslator(installed->get());
        installed->reset();
    }
    if (id.isEmpty()) return;
    for (const File& file : files_) {
        if (file.id != id) continue;
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(file.path)) return;
        // Qt's own dialogs in the same language, where the system has Qt's translations; ours,
        // installed last, are asked first.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + id,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            qtTexts_ = std::move(qt);
        }
        QCoreApplication::installTranslator(translator.get());
        current_ = std::move(translator);
        return;
    }
}

} // namespace ov
