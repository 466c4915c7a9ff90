/*
 * Builds what the playlist panel shows: the text of each list line, the translated button
 * captions, where the list and buttons sit for a given panel size, and when the hover hint over
 * the list changes. The functions do not depend on one another; only PlaylistHint keeps state, its
 * last line and text, between mouse moves.
 */
#include "core/playlist/PlaylistView.h"

#include <QCoreApplication>

namespace ov {

QString PlaylistLineText(int n, const QString& name, const QString& duration, bool numbers,
                         bool durations) {
    // Every line starts with a space; for n 2, name "a.mp4", duration "3:05" and both options on,
    // the text is " 2. a.mp4 [3:05]".
    QString text = QStringLiteral(" ");
    if (numbers) text += QString::number(n) + ". ";
    text += name;
    if (durations) text += " [" + duration + "]";
    return text;
}

QString PlaylistButtonCaption(PlaylistButton button) {
    // Indexed by the enum's value, so this table must keep PlaylistButton's order; only "del" is
    // marked for translation.
    static const char* const captions[] = {
        "+", "-", QT_TRANSLATE_NOOP("ov::PlaylistView", "del"), "123", "^", "v", ">", "<"};
    return QCoreApplication::translate("ov::PlaylistView", captions[static_cast<int>(button)]);
}

PlaylistPanelPlaces PlacePlaylistPanel(int width, int height) {
    // Integer division toward zero, as C++ does.
    const int mid = width / 2;
    PlaylistPanelPlaces places;
    // The 43 pixels below the list hold two rows of buttons, whose tops are 40 and 20 above the
    // bottom.
    places.listHeight = height - 43;
    const auto place = [&](PlaylistButton b, int left, int top) {
        places.buttons[static_cast<int>(b)] = {mid + left, height - top};
    };
    place(PlaylistButton::Add, -50, 40);
    place(PlaylistButton::Drop, -50, 20);
    place(PlaylistButton::Erase, -24, 40);
    place(PlaylistButton::Sort, -24, 20);
    place(PlaylistButton::Up, 2, 40);
    place(PlaylistButton::Down, 2, 20);
    place(PlaylistButton::Next, 28, 40);
    place(PlaylistButton::Prev, 28, 20);
    return places;
}

bool PlaylistHint::MouseMovedTo(int position, const QString& loadedPath,
                                const std::function<int(const QString&)>& textWidth,
                                int clientWidth) {
    // Same line as before: the hint is kept and false tells the caller nothing changed.
    if (position == HintIndex) return false;
    HintIndex = position;
    HintText.clear();
    // The text is the loaded movie's path whichever line is under the pointer, set only when the
    // pointer is on a line and the path is wider than the list.
    if (position >= 0 && textWidth(loadedPath) > clientWidth) HintText = loadedPath;
    return true;
}

} // namespace ov
