#include "adapters/qt/QtLanguages.h"
#include "core/app/UiLanguage.h"
#include "support/MainWindowHarness.h"
#include "ui/ShutdownDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <initializer_list>

namespace ov {
namespace {

// Choosing a language re-translates the open window at once, and English comes back.
TEST(LanguageSwitch, RetranslatesTheOpenWindow) {
    QtLanguages languages;
    test::MainWindowHarness<> h([&](Platform& platform) { platform.languages = &languages; });
    ASSERT_EQ(languages.Count(), 3);
    const QPushButton* erase = h.form->PlaylistButtonWidget(PlaylistButton::Erase);
    const struct {
        QString id, erase, playHint, cancel;
    } cases[] = {{"ru", "уд.", "Воспроизведение / пауза", "Отмена"},
                 {"de", "Entf", "Wiedergabe / Pause", "Abbrechen"},
                 {"", "del", "Play / Pause", "Cancel"}};
    EXPECT_EQ(erase->text(), "del");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        languages.Activate(c.id);
        QCoreApplication::processEvents();
        EXPECT_EQ(erase->text(), c.erase);
        EXPECT_EQ(h.form->playButton->toolTip(), c.playHint);
        EXPECT_EQ(h.form->shutdownDialog->Button2->text(), c.cancel);
        // The design sizes stay; every translation fits them.
        const ShutdownDialog& d = *h.form->shutdownDialog;
        for (const QWidget* w : std::initializer_list<const QWidget*>{d.Label1, d.Label3, d.Button1,
                                                                      d.Button2, erase}) {
            const QString text = w->property("text").toString();
            EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width()) << text.toStdString();
        }
    }
}

} // namespace
} // namespace ov
