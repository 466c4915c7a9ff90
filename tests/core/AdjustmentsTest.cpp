/*
 * Tests the volume, playback-rate and colour steps on a harness window. Results are read from the
 * fake graph and video, the window model, the movie state and the overlay panel text. Adjust
 * creates the form with the playlist hidden, because the volume steps do nothing while the
 * playlist shows. LoadMovie gives the rate steps a movie to act on.
 */
#include "core/actions/Adjustments.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "support/Harness.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;

namespace {

struct Adjust : test::Harness {
    Adjust() {
        window->FormCreate();
        window->ui->PlaylistHidden = true;
    }
    void LoadMovie() {
        const QString path = dir.filePath("m.avi");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        InitializeMovie(*window, path);
    }
    QString Text() const { return window->overlay.Panel().text; }
    QTemporaryDir dir;
};

} // namespace

TEST(Adjustments, VolumeStepsHoldAtTheTop) {
    Adjust a;
    // Volume runs from 0 to 10000 in steps of 100 and shows as level/100 percent. 9950 plus 100
    // would be 10050, so the step stops at 10000.
    a.window->zvSoundLevelChange(9950);
    snd_VolumeUp(*a.window);
    EXPECT_EQ(a.graph.volume, 10000);
    EXPECT_EQ(a.window->model.soundLevel, 10000);
    EXPECT_EQ(a.Text(), "Volume: 100%");
    snd_VolumeUp(*a.window);
    EXPECT_EQ(a.graph.volume, 10000);
    EXPECT_EQ(a.Text(), "Volume: 100%");
    snd_VolumeDown(*a.window);
    EXPECT_EQ(a.graph.volume, 9900);
    EXPECT_EQ(a.Text(), "Volume: 99%");
}

TEST(Adjustments, VolumeStepsNeedTheClosedPlaylist) {
    Adjust a;
    a.window->ui->PlaylistHidden = false;
    const int before = a.graph.volume;
    snd_VolumeUp(*a.window);
    snd_VolumeDown(*a.window);
    EXPECT_EQ(a.graph.volume, before);
    EXPECT_EQ(a.Text(), "");
}

TEST(Adjustments, MuteThenVolumeUpThenUnmute) {
    Adjust a;
    // Mute keeps 6000 to restore later: the volume-up step from 0 gives 100, yet unmuting goes
    // back to 6000, not 100.
    a.window->zvSoundLevelChange(6000);
    snd_SetMute(*a.window);
    EXPECT_TRUE(a.window->movie->Muted);
    EXPECT_EQ(a.graph.volume, 0);
    EXPECT_EQ(a.window->model.soundLevel, 0);
    EXPECT_EQ(a.Text(), "Volume Mute!");
    snd_VolumeUp(*a.window);
    EXPECT_EQ(a.graph.volume, 100) << "sound is heard again";
    EXPECT_TRUE(a.window->movie->Muted) << "the step leaves the mute flag";
    snd_SetMute(*a.window);
    EXPECT_FALSE(a.window->movie->Muted);
    EXPECT_EQ(a.graph.volume, 6000);
    EXPECT_EQ(a.Text(), "Volume: 60%");
}

TEST(Adjustments, RateStepsWhilePlayingAndHoldAtTheBounds) {
    Adjust a;
    // Rate steps are 0.25: 1.0 becomes 1.25. Six more steps would reach 2.75 but stop at 2.0; ten
    // steps down reach 0.5 after six and stay there.
    RateUp(*a.window);
    EXPECT_EQ(a.graph.rate, 1.0) << "no movie";
    a.LoadMovie();
    RateUp(*a.window);
    EXPECT_EQ(a.graph.rate, 1.25);
    EXPECT_EQ(a.Text(), "Playback rate: 125%");
    for (int i = 0; i < 6; ++i) RateUp(*a.window);
    EXPECT_EQ(a.graph.rate, 2.0);
    EXPECT_EQ(a.Text(), "Playback rate: 200%");
    for (int i = 0; i < 10; ++i) RateDown(*a.window);
    EXPECT_EQ(a.graph.rate, 0.5);
    EXPECT_EQ(a.Text(), "Playback rate: 50%");
    Pause(*a.window);
    RateUp(*a.window);
    EXPECT_EQ(a.graph.rate, 0.5) << "only while playing";
    EXPECT_EQ(RateText(0.6), "");
}

TEST(Adjustments, ColourSteps) {
    struct Case {
        const char* name;
        void (*op)(PlayerCore&);
        // A pointer to the MovieState member each case sets and checks, so one loop covers every
        // colour field.
        std::int16_t MovieState::*field;
        int from, to;
        const char* text;
    } cases[] = {
        {"brightness from 0", dm_BrightnessIn, &MovieState::Brightness, 0, 100, "Brightness: 1%"},
        {"contrast at the top", dm_ContrastIn, &MovieState::Contrast, 10000, 10000, "Contrast: 100%"},
        {"contrast above the top", dm_ContrastIn, &MovieState::Contrast, 12000, 12000, ""},
        {"saturation down", dm_SaturationOut, &MovieState::Saturation, 5000, 4900, "Saturation: 49%"},
        {"brightness off the grid ends at the top", dm_BrightnessIn, &MovieState::Brightness, 9950,
         10000, "Brightness: 100%"},
        {"brightness at the bottom", dm_BrightnessOut, &MovieState::Brightness, 0, 0, "Brightness: 0%"},
        {"hue at the top", dm_HUEIn, &MovieState::Hue, 180, 180, "HUE: 100%"},
        {"hue from 0", dm_HUEIn, &MovieState::Hue, 0, 1, "HUE: 50%"},
        {"hue down to the bottom", dm_HUEOut, &MovieState::Hue, -179, -180, "HUE: 0%"},
    };
    // Brightness, contrast and saturation step by 100 within 0 to 10000. A value above 10000 is
    // left as it is and shows no text. Hue steps by 1 within -180 to 180 and shows -180 as 0%, 1
    // as 50% and 180 as 100%.
    for (const Case& c : cases) {
        // A fresh fixture for each case, so no value carries over from the case before.
        Adjust a;
        (*a.window->movie).*c.field = static_cast<std::int16_t>(c.from);
        c.op(*a.window);
        EXPECT_EQ((*a.window->movie).*c.field, c.to) << c.name;
        EXPECT_EQ(a.Text(), c.text) << c.name;
    }
}

TEST(Adjustments, AStepReachesTheColourControl) {
    Adjust a;
    dm_BrightnessIn(*a.window);
    // The step is passed on to the video's colour control, where contrast keeps its starting
    // 10000.
    EXPECT_EQ(a.video.colors.Brightness, 100);
    EXPECT_EQ(a.video.colors.Contrast, 10000) << "the other values stay";
}
