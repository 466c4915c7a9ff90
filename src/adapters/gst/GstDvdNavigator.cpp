/*
 * Drives the DVD navigator of a resindvd source, which is kept only while it is one. Attach and
 * Detach may run on any thread: the source reference sits under the mutex, and each call bumps the
 * serial. Tag messages on the streaming thread are parsed for the title and chapter, then handed
 * to Place on this object's thread by queued calls carrying the serial read at that moment, so a
 * report of an earlier source is dropped. Every command, chapter seek and mouse event becomes a
 * GstEvent sent by Send up the source's video pad, and mouse points are first mapped through the
 * window's placement.
 */
#include "adapters/gst/GstDvdNavigator.h"

#include <gst/gst.h>
#include <gst/video/navigation.h>
#include <cstdio>
#include <cstring>

namespace ov {

GstDvdNavigator::GstDvdNavigator(Report report, QObject* parent)
    : QObject(parent), report_(std::move(report)) {}

GstDvdNavigator::~GstDvdNavigator() { Detach(); }

void GstDvdNavigator::Attach(GstElement* source) {
    GstElementFactory* factory = source ? gst_element_get_factory(source) : nullptr;
    // Any other source, or null, leaves source_ null, so Attached is false and every command
    // fails.
    const bool dvd = factory && std::strcmp(GST_OBJECT_NAME(factory), "rsndvdbin") == 0;
    {
        std::lock_guard lock(mutex_);
        // The old reference is dropped under the same lock that VideoPad holds while it walks the
        // pads.
        if (source_) gst_object_unref(source_);
        source_ = dvd ? GST_ELEMENT(gst_object_ref(source)) : nullptr;
    }
    overButton_ = false;
    const unsigned serial = ++serial_;
    // Queued, so title and chapter go back to 0 on this object's thread; Place with title 0 stores
    // the zeros and reports nothing.
    QMetaObject::invokeMethod(this, [this, serial] { Place(serial, 0, 0); }, Qt::QueuedConnection);
}

void GstDvdNavigator::Detach() {
    {
        std::lock_guard lock(mutex_);
        if (source_) gst_object_unref(source_);
        source_ = nullptr;
    }
    overButton_ = false;
    // Queued Place calls still carrying the old serial are ignored from now on.
    ++serial_;
    title_ = chapter_ = 0;
}

bool GstDvdNavigator::Attached() const {
    std::lock_guard lock(mutex_);
    return source_ != nullptr;
}

void GstDvdNavigator::HandleBusMessage(GstMessage* message) {
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_TAG) {
        GstTagList* tags = nullptr;
        gst_message_parse_tag(message, &tags);
        gchar* text = nullptr;
        if (tags && gst_tag_list_get_string(tags, GST_TAG_TITLE, &text)) {
            int title = 0, chapter = 0;
            // "DVD Menu" and the like leave both at 0.
            if (std::sscanf(text, "Title %d, Chapter %d", &title, &chapter) != 2)
                title = chapter = 0;
            // Read now on the streaming thread; if Attach or Detach runs before the queued call,
            // Place sees a different serial and does nothing.
            const unsigned serial = serial_;
            QMetaObject::invokeMethod(
                this, [this, serial, title, chapter] { Place(serial, title, chapter); },
                Qt::QueuedConnection);
            g_free(text);
        }
        if (tags) gst_tag_list_unref(tags);
        return;
    }
    if (gst_navigation_message_get_type(message) != GST_NAVIGATION_MESSAGE_MOUSE_OVER) return;
    gboolean active = FALSE;
    // A mouse-over message sets the flag when it parses; one that does not parse leaves the flag
    // as it was.
    if (gst_navigation_message_parse_mouse_over(message, &active)) overButton_ = active;
}

void GstDvdNavigator::Place(unsigned serial, int title, int chapter) {
    if (serial != serial_ || !Attached()) return;
    const bool newTitle = title != title_;
    const bool newChapter = chapter != chapter_;
    title_ = title;
    chapter_ = chapter;
    // The numbers are stored even when nothing is reported. Going from title 1, chapter 2 to title
    // 1, chapter 3 reports only DvdChapterStart{3}. From a menu (0, 0) back to title 1, chapter 3,
    // title_ was 0, so the title change is reported again.
    if (!report_ || title == 0) return;
    if (newTitle) report_(graph_event::DvdTitleChange{title});
    if ((newTitle || newChapter) && chapter > 0) report_(graph_event::DvdChapterStart{chapter});
}

GstPad* GstDvdNavigator::VideoPad() const {
    std::lock_guard lock(mutex_);
    if (!source_) return nullptr;
    GstPad* found = nullptr;
    GstIterator* pads = gst_element_iterate_src_pads(source_);
    GValue item = G_VALUE_INIT;
    // Stops at the first source pad whose caps start with "video/", using the current caps or else
    // the queried ones.
    while (!found && gst_iterator_next(pads, &item) == GST_ITERATOR_OK) {
        GstPad* pad = GST_PAD(g_value_get_object(&item));
        GstCaps* caps = gst_pad_get_current_caps(pad);
        if (!caps) caps = gst_pad_query_caps(pad, nullptr);
        const GstStructure* s = caps && !gst_caps_is_empty(caps) ? gst_caps_get_structure(caps, 0)
                                                                 : nullptr;
        if (s && g_str_has_prefix(gst_structure_get_name(s), "video/"))
            found = GST_PAD(gst_object_ref(pad));
        if (caps) gst_caps_unref(caps);
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(pads);
    return found;
}

// Takes ownership of the event on every path: it is released here when there is no pad, and
// otherwise handed to gst_pad_send_event.
bool GstDvdNavigator::Send(GstEvent* event) const {
    GstPad* pad = VideoPad();
    if (!pad) {
        gst_event_unref(event);
        return false;
    }
    const bool sent = gst_pad_send_event(pad, event);
    gst_object_unref(pad);
    return sent;
}

bool GstDvdNavigator::Command(int command) const {
    return Send(gst_navigation_event_new_command(static_cast<GstNavigationCommand>(command)));
}

bool GstDvdNavigator::SeekChapter(int step) {
    // In a menu there is no chapter to move from.
    const GstFormat f = gst_format_get_by_nick("chapter");
    if (f == GST_FORMAT_UNDEFINED || chapter_ < 1) return false;
    const std::int64_t target = chapter_ + step;
    if (target < 1) return false;
    return Send(gst_event_new_seek(1.0, f, GST_SEEK_FLAG_FLUSH, GST_SEEK_TYPE_SET, target,
                                   GST_SEEK_TYPE_NONE, -1));
}

VideoPoint GstDvdNavigator::ToPicture(VideoPoint point) const {
    const VideoPlacement p = placement_ ? placement_() : VideoPlacement{};
    // With no placement set, or an empty one, window points are used as picture points.
    if (p.IsEmpty()) return point;
    // For a window rectangle at x 100 and width 800 showing a source at x 0 and width 720, window
    // x 500 maps to 0 + 400 * 720 / 800 = 360.
    return {p.source.x + (point.x - p.target.x) * p.source.width / p.target.width,
            p.source.y + (point.y - p.target.y) * p.source.height / p.target.height};
}

// Neither option has a counterpart here: resindvd reports no parental levels, and the
// position is always known.
bool GstDvdNavigator::SetOption(DvdOption, bool) { return Attached(); }

bool GstDvdNavigator::ShowMenu(DvdMenuId menu) {
    switch (menu) {
    case DvdMenuId::Title:
        return Command(GST_NAVIGATION_COMMAND_DVD_TITLE_MENU);
    case DvdMenuId::Root:
        return Command(GST_NAVIGATION_COMMAND_DVD_ROOT_MENU);
    case DvdMenuId::Subpicture:
        return Command(GST_NAVIGATION_COMMAND_DVD_SUBPICTURE_MENU);
    case DvdMenuId::Audio:
        return Command(GST_NAVIGATION_COMMAND_DVD_AUDIO_MENU);
    case DvdMenuId::Angle:
        return Command(GST_NAVIGATION_COMMAND_DVD_ANGLE_MENU);
    case DvdMenuId::Chapter:
        return Command(GST_NAVIGATION_COMMAND_DVD_CHAPTER_MENU);
    }
    // Reached only for a value outside the listed menus.
    return false;
}

bool GstDvdNavigator::PlayNextChapter() { return SeekChapter(1); }
bool GstDvdNavigator::PlayPrevChapter() { return SeekChapter(-1); }

bool GstDvdNavigator::ActivateAtPosition(VideoPoint point) {
    // The release is not sent when the move fails, because && stops at the first false.
    const VideoPoint p = ToPicture(point);
    // The navigator selects the button under the pointer and presses it on the release.
    return Send(gst_navigation_event_new_mouse_move(p.x, p.y, GST_NAVIGATION_MODIFIER_NONE)) &&
           Send(gst_navigation_event_new_mouse_button_release(1, p.x, p.y,
                                                              GST_NAVIGATION_MODIFIER_NONE));
}

bool GstDvdNavigator::ButtonActivate() { return Command(GST_NAVIGATION_COMMAND_ACTIVATE); }
bool GstDvdNavigator::UpperButtonSelect() { return Command(GST_NAVIGATION_COMMAND_UP); }
bool GstDvdNavigator::LowerButtonSelect() { return Command(GST_NAVIGATION_COMMAND_DOWN); }
bool GstDvdNavigator::LeftButtonSelect() { return Command(GST_NAVIGATION_COMMAND_LEFT); }
bool GstDvdNavigator::RightButtonSelect() { return Command(GST_NAVIGATION_COMMAND_RIGHT); }

bool GstDvdNavigator::MouseSelect(VideoPoint point) {
    const VideoPoint p = ToPicture(point);
    return Send(gst_navigation_event_new_mouse_move(p.x, p.y, GST_NAVIGATION_MODIFIER_NONE));
}

// The button number is not told; the answer is whether the last move was over one.
std::optional<unsigned> GstDvdNavigator::ButtonAtPosition(VideoPoint) {
    if (!Attached() || !overButton_) return std::nullopt;
    return 1u;
}

} // namespace ov
