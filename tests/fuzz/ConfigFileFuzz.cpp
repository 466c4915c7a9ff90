// libFuzzer target for OV.xml: any bytes as the file, read, saved as the exit saves it, and read
// again. The second reading must give the record and the hotkeys of the first.
#include "core/actions/Hotkeys.h"
#include "core/config/ConfigFile.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeShell.h"
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

namespace {

// Every field of the record, by name.
#define OV_CONFIG_FIELDS(X)                                                                       \
    X(ovCWZUM) X(ovFullScreenWhenPlayStarted) X(ovBeginPlaying) X(ovSeekToLastStop)                \
    X(ovRmbLastMovie) X(ovDisableSS) X(mscAllowMultipleInst) X(mscRvrsPbTime)                      \
    X(mscPauseWhenMinimized) X(mscAutoPPWhenInActive) X(mscRewindPBOnFinish) X(pBackground_color)  \
    X(pFont_color) X(pFontSize) X(pShowNumbers) X(pShowDuration) X(pIfEnd) X(pShuffle) X(mLBtn)    \
    X(mLDblBtn) X(mMdlBtn) X(mRoll) X(mRollDirection) X(mRBtn) X(msHideSecs)                       \
    X(capDontShowInFSMode) X(capShowInWndMode) X(vSkng) X(vSkngMs) X(vSkngStep) X(vSkngStepMs)     \
    X(playlistIsClosed) X(volume) X(asPlaylistWidth) X(latestMovie) X(RmbPlaylist) X(RmbWndState)  \
    X(wndWidth) X(wndHeight) X(wndPosX) X(wndPosY) X(dvdAutorun) X(ovLang) X(scrFolder)            \
    X(olTextColor) X(olTextSize) X(installedDir) X(wasClosedInFullScreen) X(hasWindowBounds)

// Formats a field for the difference message: strings are quoted so that leading or trailing
// spaces stay visible, and other fields go through QString::number.
template <typename T>
QString Shown(const T& value) {
    if constexpr (std::is_same_v<T, QString>) return '"' + value + '"';
    else return QString::number(value);
}

// The fields that differ, "name: a / b" each; empty when the records are the same.
QStringList Differences(const ov::Config& a, const ov::Config& b) {
    QStringList out;
// This expands once per field in OV_CONFIG_FIELDS and compares with == only, so a line reads like
// "volume: 50 / 40".
#define OV_COMPARE(field)                                                                          \
    if (!(a.field == b.field)) out << QStringLiteral(#field ": %1 / %2").arg(Shown(a.field), Shown(b.field));
    OV_CONFIG_FIELDS(OV_COMPARE)
#undef OV_COMPARE
    return out;
}

bool SameKeys(const ov::HotkeyTable& a, const ov::HotkeyTable& b) {
    // Count and the size of Items are checked separately, since either can disagree with the
    // other; bindings must then match position by position, so a reordering also counts as a
    // difference.
    if (a.Count != b.Count || a.Items.size() != b.Items.size()) return false;
    for (std::size_t i = 0; i < a.Items.size(); ++i)
        if (!(a.Items[i].Action == b.Items[i].Action) || a.Items[i].Key != b.Items[i].Key ||
            !(a.Items[i].Shift == b.Items[i].Shift))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString folder = ov::fuzz::ScratchFolder();
    // Files starting with OV.xml left from an earlier input are removed, so each run reads and
    // saves only the current bytes.
    for (const QString& name : QDir(folder).entryList({"OV.xml*"}, QDir::Files))
        QFile::remove(folder + name);
    {
        QFile file(folder + ov::kConfigFileName);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), file.errorString());
        // The fuzzer's bytes are written as they are, with no check on size or content.
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    ov::test::FakeShell shell;
    ov::test::FakeDialogs dialogs;
    ov::ConfigFileContext context{folder, shell, dialogs};

    // The configuration load and the hotkey load share one context, the same one the save below is
    // given.
    const std::unique_ptr<ov::Config> first = ov::LoadConfiguration(context);
    ov::HotkeyTable firstKeys;
    ov::LoadHotkeys(firstKeys, context);

    // The exit's save, with the window as the record left it.
    ov::AutosaveState state;
    // The state is filled as if the window restored exactly what the record holds, so only the
    // fields the save takes from the window can differ.
    state.maximized = first->wasClosedInFullScreen == 1;
    state.playlistWidth = first->asPlaylistWidth;
    state.volume = first->volume;
    state.window = {first->wndPosX, first->wndPosY, first->wndWidth, first->wndHeight};
    state.hotkeys = &firstKeys;
    ov::SaveAutosave(context, *first, state);
    // Any message shown to the user during the save counts as a finding, as does a save that
    // leaves the context marked damaged.
    FUZZ_CHECK(dialogs.messages.isEmpty(), dialogs.Texts().join('\n'));
    FUZZ_CHECK(!context.damaged, "the save left the file damaged");
    // The saved file is copied aside only when ORVANE_FUZZ_OUTPUTS names a folder.
    ov::fuzz::KeepOutput(folder + ov::kConfigFileName);

    // What the exit writes from the window rather than from the record.
    ov::Config expected = *first;
    // The save writes these from the state rather than from the record, so they come back as 0 or
    // 1; for example, a read value of 7 for either field is expected back as 0.
    expected.wasClosedInFullScreen = state.maximized;
    expected.playlistIsClosed = first->playlistIsClosed == 1;
    // A record that remembers the window state is expected back with hasWindowBounds set, since
    // the state carries the window bounds.
    if (first->RmbWndState) expected.hasWindowBounds = true;

    // A fresh context for the second read keeps damage flags from the first read from carrying
    // over.
    ov::ConfigFileContext again{folder, shell, dialogs};
    const std::unique_ptr<ov::Config> second = ov::LoadConfiguration(again);
    FUZZ_CHECK(!again.damaged, "the saved file reads as damaged");
    const QStringList differences = Differences(expected, *second);
    FUZZ_CHECK(differences.isEmpty(), differences.join(QStringLiteral("; ")));
    ov::HotkeyTable secondKeys;
    ov::LoadHotkeys(secondKeys, again);
    // The second hotkey read is compared against the first keys, which the save was given through
    // state.hotkeys.
    FUZZ_CHECK(SameKeys(firstKeys, secondKeys),
               QStringLiteral("%1 hotkeys before the save, %2 after")
                   .arg(firstKeys.Count).arg(secondKeys.Count));
    return 0;
}
