#pragma once
#include <QString>
#include <QStringList>

namespace ov {

class PlayerCore;

// A volume arrived: root is its mount point, or empty for a drive without a medium. With
// DVD autorun on, the disc is searched for at once.
void VolumeArrived(PlayerCore& w, const QString& root);
// A volume went away: the DVD drive is forgotten, and a DVD playing is closed.
void VolumeRemoved(PlayerCore& w, const QString& root);

// The first of these mount points that holds a DVD's VIDEO_TS/VIDEO_TS.IFO; empty when none.
QString FindMountedDvd(const QStringList& mountPoints);

void dvd_searchForDVD(PlayerCore& w);
void dvd_mainDVDMenu(PlayerCore& w);
void dvd_nextChapter(PlayerCore& w);
void dvd_prevChapter(PlayerCore& w);

// The navigator's title and chapter changes: the title panel says where it is.
void FilterGraph1DVDTitleChange(PlayerCore& w, int title);
void FilterGraph1DVDChapterStart(PlayerCore& w, int chapter);

} // namespace ov
