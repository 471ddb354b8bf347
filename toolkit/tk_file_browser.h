// tk_file_browser.h - the folder listing of the file dialog.
//
// An FLTK file browser that, with PRIZMA_TEST_EVENTS=1, says what it lists once a new listing is drawn:
// "listed <folder>", then one "item" line per line on view, with the screen rectangle in which a click selects
// that line and the line's text as shown ("../", "sub/", "model one.prz").
#pragma once

#include <FL/Fl_File_Browser.H>

#include <string>

class TkFileBrowser : public Fl_File_Browser {
public:
    TkFileBrowser(int x, int y, int width, int height);
    void list(const std::string& folder); // loads the folder ("/" or a path ending in '/')

protected:
    void draw() override;

private:
    void sayListing();

    std::string listed_;          // the folder loaded last
    bool listingPending_ = false; // loaded, not yet drawn
};
