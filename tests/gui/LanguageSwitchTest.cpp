#include "adapters/qt/QtLanguages.h"
#include "core/app/UiLanguage.h"
#include "support/MainWindowHarness.h"
#include "ui/PreferencesDialog.h"
#include "ui/ShutdownDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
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

// The preferences dialog keeps its designed size in every language: no caption, label or
// navigation entry is cut.
TEST(LanguageSwitch, EveryTextOfThePreferencesFitsInEveryLanguage) {
    QtLanguages languages;
    test::MainWindowHarness<> h([&](Platform& platform) { platform.languages = &languages; });
    for (const QString id : {"", "de", "ru"}) {
        SCOPED_TRACE(id.toStdString());
        languages.Activate(id);
        PreferencesDialog dialog(*h.core, h.form.get());
        languages.Activate(id); // the dialog activates the stored language when it opens
        QCoreApplication::processEvents();
        // The part of a widget its text needs: inside its parent and clear of its siblings.
        const auto fits = [](const QWidget* w, int needed) {
            const QRect used(w->pos(), QSize(needed, w->height()));
            if (!w->parentWidget()->rect().contains(used)) return false;
            for (const QObject* o : w->parentWidget()->children()) {
                const auto* other = qobject_cast<const QWidget*>(o);
                if (other && other != w && other->isVisibleTo(w->parentWidget()) &&
                    other->geometry().intersects(used))
                    return false;
            }
            return true;
        };
        for (const QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty() || !b->parentWidget()) continue;
            // A push button's hint has a floor of its own; its text needs only a margin.
            const bool push = qobject_cast<const QPushButton*>(b);
            const int needed = push ? b->fontMetrics().horizontalAdvance(b->text()) + 8
                                    : b->sizeHint().width();
            EXPECT_TRUE(needed <= b->width() && (push || fits(b, needed)))
                << b->text().toStdString();
        }
        for (const QLabel* l : dialog.findChildren<QLabel*>()) {
            if (l->text().isEmpty() || !l->isVisibleTo(&dialog)) continue;
            EXPECT_TRUE(fits(l, l->fontMetrics().horizontalAdvance(l->text())))
                << l->text().toStdString();
        }
        const QTreeWidget& tree = *dialog.trvPreferences;
        for (QTreeWidgetItemIterator it(dialog.trvPreferences); *it; ++it) {
            const QRect cell = tree.visualItemRect(*it);
            const int textRight = cell.left() + tree.fontMetrics().horizontalAdvance((*it)->text(0));
            EXPECT_LE(textRight, tree.viewport()->width()) << (*it)->text(0).toStdString();
        }
    }
}

} // namespace
} // namespace ov
