// tk_file_browser.cpp - the file dialog's folder listing and its report of where each line is.
#include "toolkit/tk_file_browser.h"

#include "toolkit/tk_test_events.h"
#include "toolkit/tk_screen.h"

TkFileBrowser::TkFileBrowser(int x, int y, int width, int height) : Fl_File_Browser(x, y, width, height) {}

void TkFileBrowser::list(const std::string& folder) {
    load(folder.c_str());
    listed_ = folder;
    listingPending_ = true;
}

void TkFileBrowser::draw() {
    Fl_File_Browser::draw();
    if (!listingPending_) return;
    listingPending_ = false;
    if (tkTestEvents()) sayListing();
}

// The rows a click maps to each line are found by asking the browser itself, row by row, which line is
// there: the same look-up its mouse handling uses, so the rectangles hold whatever the font and icons.
void TkFileBrowser::sayListing() {
    tkTestSay("listed", listed_.c_str());
    int screenX = 0, screenY = 0;
    tkScreenPosition(this, &screenX, &screenY);
    const int toScreenX = screenX - x(), toScreenY = screenY - y();
    int boxX, boxY, boxW, boxH;
    bbox(boxX, boxY, boxW, boxH);
    void* line = nullptr;
    int firstRow = boxY;
    for (int row = boxY; row <= boxY + boxH; ++row) {
        void* here = row < boxY + boxH ? find_item(row) : nullptr;
        if (here == line) continue;
        if (line) tkTestItem(item_text(line), boxX + toScreenX, firstRow + toScreenY, boxW, row - firstRow);
        line = here;
        firstRow = row;
    }
}
