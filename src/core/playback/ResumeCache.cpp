#include "core/playback/ResumeCache.h"

#include "core/app/Error.h"
#include "core/app/PlayerCore.h"
#include "core/app/Product.h"
#include "core/app/ProgramFolder.h"
#include "core/config/XmlPathDocument.h"
#include "core/playback/Loader.h"
#include "core/system/AtomicFile.h"
#include "core/system/DebugLog.h"
#include "ports/Dialogs.h"
#include "ports/MediaGraph.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace ov {

namespace {

// Reads the file into doc; the reason when it cannot be trusted, empty when it is fine.
QString Load(const QString& fileName, pugi::xml_document& doc) {
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read (%1)").arg(file.errorString());
    const QByteArray text = DecodeXmlDocument(file.readAll()).toUtf8();
    const pugi::xml_parse_result result =
        doc.load_buffer(text.constData(), static_cast<std::size_t>(text.size()),
                        pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    if (!result)
        return QStringLiteral("is not XML (%1 at byte %2)")
            .arg(QString::fromUtf8(result.description()))
            .arg(result.offset);
    // The root's name is not examined: any root holds the entries.
    if (!doc.document_element()) return QStringLiteral("has no root element");
    return {};
}

// The first FILE element below the root, depth first in document order, whose id is exactly
// the path. Paths are case-sensitive here: another spelling is another file.
pugi::xml_node FindEntry(pugi::xml_node root, const QByteArray& id) {
    return root.find_node([&id](pugi::xml_node node) {
        if (node.type() != pugi::node_element || qstricmp(node.name(), "FILE") != 0) return false;
        const pugi::xml_attribute attr = node.attribute("id");
        return attr && std::strcmp(attr.value(), id.constData()) == 0;
    });
}

// A signed 32-bit decimal number; nothing for anything else.
std::optional<std::int32_t> Seconds(pugi::xml_attribute attr) {
    if (!attr) return std::nullopt;
    bool ok = false;
    const int value = QByteArray(attr.value()).trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

void SetSeconds(pugi::xml_node entry, const char* name, std::int64_t seconds) {
    pugi::xml_attribute attr = entry.attribute(name);
    if (!attr) attr = entry.append_attribute(name);
    attr.set_value(QByteArray::number(static_cast<std::int32_t>(seconds)).constData());
}

// A name beside the file that no earlier copy has taken.
QString DamagedCopyName(const QString& fileName) {
    QString name = fileName + ".damaged";
    for (int n = 2; QFileInfo::exists(name) && n < 10000; ++n)
        name = fileName + ".damaged-" + QString::number(n);
    return name;
}

} // namespace

ResumeCache::ResumeCache(QString fileName) : fileName_(std::move(fileName)) {}

QString ResumeCache::DefaultFileName() {
    return ProgramFolder() + QStringLiteral("MediaCache.xml");
}

void ResumeCache::Save(const QString& path, RefTime position, RefTime length) const {
    const std::int64_t seconds = position / RefTimePerSecond;
    const std::int64_t lengthSeconds = length / RefTimePerSecond;
    if (seconds <= 0 || lengthSeconds <= 0) return;

    // The serializer of the settings file writes the same layout: UTF-8, CR LF, two spaces.
    XmlPathDocument out(QString(), QStringLiteral("MEDIACACHE"));
    pugi::xml_document& doc = out.Document();
    QString keptCopy;
    if (QFileInfo::exists(fileName_)) {
        QString problem = Load(fileName_, doc);
        if (problem.isEmpty()) {
            // The writer drops what XML cannot hold (a control character in an id, a root whose
            // name is no name): clean first, so the entry found is the one written.
            (void)out.Serialize();
            if (!doc.document_element()) problem = QStringLiteral("has a root XML cannot hold");
        }
        if (!problem.isEmpty()) {
            // Its entries cannot be read back, but the user may want them: keep it aside.
            const QString copy = DamagedCopyName(fileName_);
            DebugLog("*FAIL* " + fileName_ + " " + problem + "; kept as " + copy +
                     ", starting a new one.");
            // Copied, not moved: should the new file fail to be written, the old one stays.
            if (QFile::copy(fileName_, copy))
                keptCopy = copy;
            else
                DebugLog("*FAIL* cannot keep " + fileName_ + " as " + copy + ".");
            doc.reset();
            doc.append_child("MEDIACACHE");
        }
    } else {
        doc.append_child("MEDIACACHE");
    }

    const QByteArray id = path.toUtf8();
    pugi::xml_node entry = FindEntry(doc.document_element(), id);
    if (!entry) {
        entry = doc.document_element().append_child("FILE");
        entry.append_attribute("id").set_value(id.constData());
    }
    // A movie whose length changed (re-encoded, a download completed) takes the new values.
    SetSeconds(entry, "PlayPos", seconds);
    SetSeconds(entry, "Duration", lengthSeconds);
    try {
        WriteFileAtomically(fileName_, out.Serialize());
    } catch (...) {
        // The damaged file is still there; a copy per failed save would pile up.
        if (!keptCopy.isEmpty()) QFile::remove(keptCopy);
        throw;
    }
}

std::optional<RefTime> ResumeCache::Find(const QString& path, RefTime currentLength) const {
    if (!FileExistsNotDir(fileName_)) return std::nullopt;
    pugi::xml_document doc;
    const QString problem = Load(fileName_, doc);
    if (!problem.isEmpty()) {
        DebugLog("*FAIL* " + fileName_ + " " + problem + "; starting from the beginning.");
        return std::nullopt;
    }
    const pugi::xml_node entry = FindEntry(doc.document_element(), path.toUtf8());
    if (!entry) return std::nullopt;
    const std::optional<std::int32_t> seconds = Seconds(entry.attribute("PlayPos"));
    const std::optional<std::int32_t> lengthSeconds = Seconds(entry.attribute("Duration"));
    if (!seconds || !lengthSeconds) {
        DebugLog("*FAIL* " + fileName_ + ": the entry of " + path + " is not numbers.");
        return std::nullopt;
    }
    if (*seconds <= 0) return std::nullopt;
    const RefTime at = RefTime{*seconds} * RefTimePerSecond;
    const RefTime storedLength = RefTime{*lengthSeconds} * RefTimePerSecond;
    if (at + kNoResumeNearEnd >= storedLength) return std::nullopt;
    if (currentLength > 0 && at + kNoResumeNearEnd >= currentLength) return std::nullopt;
    return at;
}

void SaveCurrentVideoPos(PlayerCore& w) {
    DebugLog("Trying to save current video pos.");
    try {
        ResumeCache(ResumeCache::DefaultFileName())
            .Save(w.movie->FullPath, w.position->CurrentPosition(), w.position->StopPosition());
    } catch (const std::exception& e) {
        DebugLog(QStringLiteral("*FAIL* ") + QString::fromUtf8(e.what()));
        if (w.resumeSaveFailureReported) return;
        w.resumeSaveFailureReported = true;
        w.platform.dialogs.MessageBox(
            QStringLiteral("Orvane Player could not save the place in the movie:\n%1\n\n"
                           "MediaCache.xml stays as it was.")
                .arg(QString::fromUtf8(e.what())),
            ProductName());
    }
}

void SeekToLastStop(PlayerCore& w) {
    const std::optional<RefTime> at = ResumeCache(ResumeCache::DefaultFileName())
                                          .Find(w.movie->FullPath, w.position->StopPosition());
    if (!at) return;
    // The graph only: the loader's next step sets the transport as configured.
    MediaGraph& graph = w.platform.graph;
    graph.Pause();
    graph.Seek(*at);
    graph.Play();
}

} // namespace ov
