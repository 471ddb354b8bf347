// tk_message.cpp - the modal message box, the alarm with up to three buttons, and the boxes the toolkit asks
// its own questions with (see tk_message.h).
//
// All are small windows of our own, titled with the given title, showing the text and the button captions
// exactly as given. Enter presses the first button (or the one the question names); Escape or the window
// controls close the box without a button.
#include "toolkit/tk_message.h"
#include "toolkit/tk_text.h"
#include "toolkit/tk_top_window.h"
#include "toolkit/toolkit.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPad = 16, kButtonHeight = 28, kButtonGap = 8;

struct BoxState {
    int pressed = 0;
};

void onButton(Fl_Widget* button, void* number) {
    auto* state = static_cast<BoxState*>(button->window()->user_data());
    state->pressed = static_cast<int>(reinterpret_cast<std::intptr_t>(number));
    button->window()->hide();
}

void onClose(Fl_Widget* window, void*) {
    tkCloseWindow(window->as_window());
}

} // namespace

int tkRunBox(const char* title, const char* text, const std::vector<const char*>& captions, int enterButton) {
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    const std::string label = tkPlainLabel(text ? text : "");
    int textW = 0, textH = 0;
    fl_measure(label.c_str(), textW, textH);
    std::vector<int> widths;
    int buttonsW = 0;
    for (const char* caption : captions) {
        widths.push_back(std::max(80, static_cast<int>(fl_width(caption)) + 24));
        buttonsW += widths.back() + (buttonsW ? kButtonGap : 0);
    }
    const int w = std::max({textW, buttonsW, 200}) + 2 * kPad;
    const int h = textH + kButtonHeight + 3 * kPad;

    BoxState state;
    TkTopWindow window(w, h, title);
    window.user_data(&state);
    window.callback(onClose);
    auto* box = new Fl_Box(kPad, kPad, w - 2 * kPad, textH);
    box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_TOP);
    box->copy_label(label.c_str());
    int x = (w - buttonsW) / 2;
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* button = new Fl_Button(x, h - kPad - kButtonHeight, widths[i], kButtonHeight);
        button->copy_label(tkPlainLabel(captions[i], true));
        button->callback(onButton, reinterpret_cast<void*>(static_cast<std::intptr_t>(i + 1)));
        if (static_cast<int>(i) + 1 == enterButton) button->shortcut(FL_Enter);
        x += widths[i] + kButtonGap;
    }
    window.end();
    tkRunModal(&window, TK_CENTER, TK_CENTER);
    return state.pressed;
}

void tkMessage(const char* title, const char* text) {
    tkRunBox(title, text, {"OK"}, 1);
}

void tkErrorMessage(const char* text) {
    tkMessage(tkText(" Mensagem de Erro "), text);
}

int tkAlarm(const char* title, const char* text, const char* b1, const char* b2, const char* b3) {
    std::vector<const char*> captions;
    for (const char* caption : {b1, b2, b3}) {
        if (caption) captions.push_back(caption);
    }
    if (captions.empty()) captions.push_back("OK");
    return tkRunBox(title, text, captions, 1);
}
