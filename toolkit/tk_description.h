// tk_description.h - the dialog description language and its parser (pure C++, no window system).
//
// A description file lays out dialogs as a tree of named elements. The language:
//
//   file      := element+                      at least one element
//   element   := [name "="] kind "{" item* "}"
//   item      := attribute | element
//   attribute := NAME "=" value
//   value     := string | word
//   string    := '"' chars '"'                 escapes \" \\ \n \t; no raw line break inside
//   word      := [A-Za-z0-9_.+-]+              names, kinds, attribute names and bare values
//   "#" starts a comment that runs to the end of the line; blanks, tabs and line breaks separate tokens.
//
// Kinds: dialog, vbox, hbox, fill, label, text, valuator, glcanvas, canvas.
// Rules: names are unique in the file; a dialog holds exactly one child, a box (vbox or hbox), and is never
// itself a child; boxes hold any number of children; the other kinds (leaves) hold none; an attribute appears
// at most once per element; elements nest at most 32 levels deep; a file holds at most 1 MiB.
//
// Example:
//   main = dialog {
//       TITLE = "Prizma"   SIZE = 900x700   K_ANY = drvKeyCrtl
//       vbox { topmsg = label { TITLE = " " }  datascreen = glcanvas { BUFFER = DOUBLE } }
//   }
//
// A broken file gives an error text "<file>:<line>:<column>: <message>", line and column counting from 1
// (the column counts bytes). The parser never reads past the text it is given and never recurses deeper than
// the nesting limit, whatever the input.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

constexpr int TK_DESC_MAX_DEPTH = 32;
constexpr std::size_t TK_DESC_MAX_BYTES = 1u << 20;

// One element of a description, with its attributes in file order and its children.
struct TkDescElement {
    std::string name; // empty when the element has none
    std::string kind;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::unique_ptr<TkDescElement>> children;
    int line = 0, column = 0; // where its kind word stands

    const char* attribute(const char* attrName) const; // value, or null when absent
};

// A parsed file: its top-level elements in file order.
struct TkDescription {
    std::vector<std::unique_ptr<TkDescElement>> elements;
};

// Parses `length` bytes of `text`; `fileName` only prefixes error texts. Returns true and fills `out`, or
// false with the error text in `error` (and `out` left empty).
bool tkParseDescription(const char* fileName, const char* text, std::size_t length, TkDescription* out,
                        std::string* error);

bool tkIsDescKind(const std::string& kind); // one of the kinds above
bool tkIsDescBox(const std::string& kind);  // vbox or hbox
