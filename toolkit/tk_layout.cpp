// tk_layout.cpp - natural sizes and box layout.
#include "toolkit/tk_layout.h"

#include "toolkit/tk_element.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Sizes are worked out from the leaves up and room is handed out from the outer box down.
// tkNaturalSize and boxSize call each other to measure a subtree, and tkLayoutChildren combines
// those sizes with the axes tkExpands reports. Resizing a child that is itself a TkBox enters
// TkBox::resize, which lays out the next level, so one resize travels down the nested boxes. Sizes
// are not cached but read from the attributes again on each pass.
constexpr int kLineHeight = 24;

TkSize kindSize(TkElement* element) {
    switch (element->kind) {
    case TkKind::Label: {
        const char* title = tkFindAttribute(element, "TITLE");
        // fl_width measures in the current font, so the font has to be set first.
        fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
        return {static_cast<int>(fl_width(title ? title : "")) + 8, kLineHeight};
    }
    case TkKind::Text:
        return {80, kLineHeight};
    case TkKind::Valuator:
        return {120, kLineHeight};
    case TkKind::GlCanvas:
    case TkKind::Canvas:
        return {100, 100};
    default:
        return {0, 0};
    }
}

// A number of pixels from 0 to TK_MAX_SIZE (a larger one is cut to it).
int intAttribute(TkElement* element, const char* name, int fallback) {
    const char* value = tkFindAttribute(element, name);
    if (!value) return fallback;
    // Text with no leading number gives 0, not the fallback, which stands only for a missing
    // attribute.
    const long number = std::strtol(value, nullptr, 10); // saturates at LONG_MAX
    return static_cast<int>(std::clamp<long>(number, 0, TK_MAX_SIZE));
}

// A sum of sizes, cut to TK_MAX_SIZE: no layout is larger than a window can be.
int side(long pixels) {
    return static_cast<int>(std::min<long>(pixels, TK_MAX_SIZE));
}

TkSize margin(TkElement* box) {
    TkSize m;
    tkParseSize(tkFindAttribute(box, "MARGIN"), &m.width, &m.height);
    return m;
}

bool isVertical(TkElement* box) {
    return box->kind == TkKind::VBox;
}

// Sums the children along the box, takes the largest across it, then adds the margin on both
// sides. A vbox holding a text (80x24) and a valuator (120x24), with a gap of 4 and a margin of 10
// by 5, comes to 140x62.
TkSize boxSize(TkElement* box) {
    const bool vertical = isVertical(box);
    const int gap = intAttribute(box, "GAP", 0);
    long along = 0;
    int across = 0;
    for (size_t i = 0; i < box->children.size(); ++i) {
        TkSize s = tkNaturalSize(box->children[i]);
        along += (vertical ? s.height : s.width) + (i ? gap : 0);
        across = std::max(across, vertical ? s.width : s.height);
    }
    along = std::min<long>(along, TK_MAX_SIZE); // the sum stays small whatever the number of children
    TkSize m = margin(box);
    return vertical ? TkSize{side(across + 2L * m.width), side(along + 2L * m.height)}
                    : TkSize{side(along + 2L * m.width), side(across + 2L * m.height)};
}

} // namespace

TkSize tkNaturalSize(TkElement* element) {
    TkSize size = (element->kind == TkKind::VBox || element->kind == TkKind::HBox) ? boxSize(element)
                                                                                   : kindSize(element);
    int w = 0, h = 0;
    const char* given = tkFindAttribute(element, "RASTERSIZE");
    // SIZE counts only when RASTERSIZE is absent; a RASTERSIZE that fails to parse does not fall
    // back to it.
    if (!given) given = tkFindAttribute(element, "SIZE");
    if (tkParseSize(given, &w, &h)) {
        // An axis parsed as 0 keeps its natural size.
        if (w > 0) size.width = w;
        if (h > 0) size.height = h;
    }
    return size;
}

void tkExpands(TkElement* element, bool* horizontal, bool* vertical) {
    // EXPAND settles both axes alone: a value other than the three tested, such as NO, means
    // neither axis, and the children are not asked.
    const char* expand = tkFindAttribute(element, "EXPAND");
    if (expand) {
        *horizontal = !std::strcmp(expand, "YES") || !std::strcmp(expand, "HORIZONTAL");
        *vertical = !std::strcmp(expand, "YES") || !std::strcmp(expand, "VERTICAL");
        return;
    }
    *horizontal = *vertical = false;
    switch (element->kind) {
    case TkKind::Label:
    case TkKind::Valuator:
        *horizontal = true;
        break;
    case TkKind::GlCanvas:
    case TkKind::Canvas:
        *horizontal = *vertical = true;
        break;
    case TkKind::Fill:
        if (element->parent) (isVertical(element->parent) ? *vertical : *horizontal) = true;
        break;
    case TkKind::VBox:
    case TkKind::HBox:
        // One expanding child is enough to make the box expand on that axis, and through the
        // recursion the boxes around it, up to one with its own EXPAND.
        for (TkElement* child : element->children) {
            bool h = false, v = false;
            tkExpands(child, &h, &v);
            *horizontal = *horizontal || h;
            *vertical = *vertical || v;
        }
        break;
    default:
        break;
    }
}

void tkLayoutChildren(TkElement* box, int x, int y, int width, int height) {
    const bool vertical = isVertical(box);
    const int gap = intAttribute(box, "GAP", 0);
    const TkSize m = margin(box);
    const int innerAlong = (vertical ? height - 2 * m.height : width - 2 * m.width);
    const int innerAcross = (vertical ? width - 2 * m.width : height - 2 * m.height);
    // natural room along the box, and how many children share what is left
    long natural = 0;
    int sharers = 0;
    for (size_t i = 0; i < box->children.size(); ++i) {
        TkElement* child = box->children[i];
        TkSize s = tkNaturalSize(child);
        bool h = false, v = false;
        tkExpands(child, &h, &v);
        natural += (vertical ? s.height : s.width) + (i ? gap : 0);
        sharers += (vertical ? v : h) ? 1 : 0;
    }
    // Negative when the children need more than the box has; the sharers then shrink instead of
    // growing.
    int extra = innerAlong - side(natural);
    int pos = vertical ? y + m.height : x + m.width;
    for (TkElement* child : box->children) {
        TkSize s = tkNaturalSize(child);
        bool h = false, v = false;
        tkExpands(child, &h, &v);
        int along = vertical ? s.height : s.width;
        if ((vertical ? v : h) && sharers > 0) {
            // Dividing by the sharers still to come also hands out the rounding remainder: 100
            // pixels among three go as 33, 33 and 34.
            int share = extra / sharers;
            extra -= share;
            --sharers;
            along = std::max(1, along + share);
        }
        along = std::max(1, std::min(along, innerAlong)); // no child beyond its box, however large its size
        int across = (vertical ? h : v) ? innerAcross : std::min(vertical ? s.width : s.height, innerAcross);
        // Margins larger than the box make innerAcross negative, hence the floor of one pixel.
        across = std::max(1, across);
        int offset = vertical ? 0 : (innerAcross - across) / 2; // rows centre their children vertically
        if (child->widget) {
            if (vertical)
                child->widget->resize(x + m.width, pos, across, along);
            else
                child->widget->resize(pos, y + m.height + offset, along, across);
        }
        pos = side(static_cast<long>(pos) + along + gap); // children past the box's end stay past it
    }
}

// Calls Fl_Widget::resize and not Fl_Group::resize, which would first rescale the children by
// FLTK's own rules. A box with no element bound to it just takes its new bounds.
void TkBox::resize(int x, int y, int width, int height) {
    Fl_Widget::resize(x, y, width, height);
    if (TkElement* element = tkElementOfWidget(this)) tkLayoutChildren(element, x, y, width, height);
}
