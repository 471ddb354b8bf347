// tk_description.cpp - tokenizer and recursive-descent parser of the dialog description language.
//
// The tokenizer walks the bytes once, keeping line and column; every token carries the position of its first
// byte, which is where an error about it points. The parser looks one token ahead, except for an item that
// starts with a word followed by "=": after the value it looks at the next token, and "{" makes the pair a
// named child element ("name = kind {") instead of an attribute ("NAME = value").
#include "toolkit/tk_description.h"

#include <cstdio>
#include <cstring>
#include <set>

namespace {

// Turns description text into a tree of elements, or into one error message with file, line and
// column. The parser pulls tokens from the lexer one at a time, and parseBody and parseItem call
// each other to descend into children. Failures travel up as null or false, while the first
// message stays in the parser. tkParseDescription ties this together and leaves the output empty
// when parsing fails.
enum class Tok { Word, String, Equals, Open, Close, End, Error };

// A default token is End, which is what next() returns once the text is used up.
struct Token {
    Tok type = Tok::End;
    std::string text; // word or unescaped string; the message for Error
    int line = 1, column = 1;
};

// Digits, dots and signs count as word bytes, so a number such as -1.5 needs no quotes and arrives
// as a Word.
bool isWordByte(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '+' || c == '-';
}

class Lexer {
public:
    // Keeps pointers into the caller's text, which must outlive the lexer. The length sets the
    // end, so no terminating NUL is needed.
    Lexer(const char* text, std::size_t length) : p_(text), end_(text + length) {}

    Token next() {
        skipBlanksAndComments();
        Token t;
        // The position is taken after the blanks and before the token is read, so a string's
        // errors point at its opening quote.
        t.line = line_;
        t.column = column_;
        if (p_ == end_) return t;
        unsigned char c = static_cast<unsigned char>(*p_);
        if (c == '=' || c == '{' || c == '}') {
            t.type = c == '=' ? Tok::Equals : (c == '{' ? Tok::Open : Tok::Close);
            advance();
        } else if (c == '"') {
            readString(&t);
        } else if (isWordByte(c)) {
            t.type = Tok::Word;
            while (p_ != end_ && isWordByte(static_cast<unsigned char>(*p_)))
                t.text += advance();
        } else {
            // The stray byte is not consumed; Parser::take never asks for another token after an
            // error.
            t.type = Tok::Error;
            t.text = strayMessage(c);
        }
        return t;
    }

private:
    // Every consumed byte must pass through here, or the line and column drift. Columns count
    // bytes, so a tab adds 1 and a two-byte UTF-8 letter adds 2.
    char advance() {
        char c = *p_++;
        if (c == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
        return c;
    }

    void skipBlanksAndComments() {
        while (p_ != end_) {
            char c = *p_;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                advance();
            } else if (c == '#') {
                // Stops before the newline, so the outer loop consumes it and the line count goes
                // up.
                while (p_ != end_ && *p_ != '\n')
                    advance();
            } else {
                return;
            }
        }
    }

    void readString(Token* t) {
        advance(); // opening quote
        for (;;) {
            // A string cannot span lines; a line break inside one needs the escape \n.
            if (p_ == end_ || *p_ == '\n') return fail(t, "unterminated string");
            char c = advance();
            if (c == '"') break;
            if (c == '\0') return fail(t, "NUL byte in string");
            if (c != '\\') {
                t->text += c;
                continue;
            }
            // The text may end right after a backslash, so the end is checked again before the
            // escape letter is read.
            if (p_ == end_) return fail(t, "unterminated string");
            char e = *p_;
            if (e == '"' || e == '\\')
                t->text += e;
            else if (e == 'n')
                t->text += '\n';
            else if (e == 't')
                t->text += '\t';
            else
                return fail(t, "unknown escape in string");
            advance();
        }
        t->type = Tok::String;
    }

    // The message replaces whatever part of the string was already collected.
    static void fail(Token* t, const char* message) {
        t->type = Tok::Error;
        t->text = message;
    }

    static std::string strayMessage(unsigned char c) {
        char buf[48];
        if (c == 0)
            std::snprintf(buf, sizeof buf, "NUL byte");
        else if (c >= 0x21 && c < 0x7f)
            std::snprintf(buf, sizeof buf, "unexpected character '%c'", c);
        else
            std::snprintf(buf, sizeof buf, "unexpected byte 0x%02x", c);
        return buf;
    }

    const char* p_;
    const char* end_;
    int line_ = 1, column_ = 1;
};

// Holds one token of lookahead in look_. Each parse method starts with look_ on its first unread
// token and leaves it on the token after what it consumed.
class Parser {
public:
    Parser(const char* fileName, const char* text, std::size_t length)
        : fileName_(fileName ? fileName : "(text)"), lexer_(text, length) {
        // Loads the first token, which the parse methods expect to find in look_.
        look_ = lexer_.next();
    }

    bool parseFile(TkDescription* out) {
        while (look_.type != Tok::End) {
            auto element = parseElement(nullptr, 1);
            if (!element) return false;
            out->elements.push_back(std::move(element));
        }
        if (out->elements.empty()) return failAt(look_, "empty description: no element");
        return true;
    }

    // Empty unless parsing failed.
    const std::string& error() const { return error_; }

private:
    // element := [name "="] kind "{" item* "}"; `parentKind` is null at the top level.
    std::unique_ptr<TkDescElement> parseElement(const std::string* parentKind, int depth) {
        if (look_.type != Tok::Word) return failTok("an element (kind or name) expected");
        // The first word is a name or a kind; only a following "=" shows that it was a name.
        Token first = take();
        if (look_.type == Tok::Equals) {
            take();
            if (look_.type != Tok::Word) return failTok("a kind expected after '='");
            return parseBody(&first, take(), parentKind, depth);
        }
        return parseBody(nullptr, first, parentKind, depth);
    }

    // The part after the kind word: checks the name and kind, then reads "{" item* "}".
    std::unique_ptr<TkDescElement> parseBody(const Token* name, const Token& kind,
                                             const std::string* parentKind, int depth) {
        // The top level is depth 1 and addChild adds 1 per level, so the check also bounds the
        // recursion on hostile nesting.
        if (depth > TK_DESC_MAX_DEPTH) return failNull(kind, "elements nested deeper than 32 levels");
        if (!tkIsDescKind(kind.text)) return failNull(kind, "unknown kind '" + kind.text + "'");
        if (!checkPlacement(kind, parentKind)) return nullptr;
        // Names are unique across the whole file, not just among siblings. The name is entered
        // before the children are read, so a child cannot reuse its parent's name.
        if (name && !names_.insert(name->text).second)
            return failNull(*name, "duplicate name '" + name->text + "'");
        auto element = std::make_unique<TkDescElement>();
        if (name) element->name = name->text;
        element->kind = kind.text;
        element->line = kind.line;
        element->column = kind.column;
        if (look_.type != Tok::Open) return failTok("'{' expected after the kind");
        take();
        // Missing "}" cannot loop forever: at the end of the text parseItem finds no word and
        // fails.
        while (look_.type != Tok::Close) {
            if (!parseItem(element.get(), depth)) return nullptr;
        }
        Token close = take();
        // This catches a dialog with no child and points at its closing brace; addChild has
        // already refused a second one.
        if (element->kind == "dialog" && element->children.size() != 1)
            return failNull(close, "a dialog holds exactly one child");
        return element;
    }

    bool checkPlacement(const Token& kind, const std::string* parentKind) {
        if (!parentKind) return true;
        // Tested before the parent's kind, so a dialog inside any element gets this message.
        // Otherwise a dialog accepts only a box, and only a box accepts the other kinds.
        if (kind.text == "dialog") return failAt(kind, "a dialog cannot be a child");
        if (*parentKind == "dialog") {
            if (!tkIsDescBox(kind.text)) return failAt(kind, "a dialog holds a box (vbox or hbox)");
            return true;
        }
        if (!tkIsDescBox(*parentKind)) return failAt(kind, "a " + *parentKind + " holds no children");
        return true;
    }

    // item := NAME "=" value | [name "="] kind "{" ...
    bool parseItem(TkDescElement* element, int depth) {
        if (look_.type != Tok::Word)
            return failAt(look_, describe("an attribute or an element expected", look_));
        // The tokens after this word decide its role: "fill {" makes it a kind, "GAP = 4" an
        // attribute name, and "ok = label {" the name of a child.
        Token first = take();
        if (look_.type == Tok::Open) return addChild(element, nullptr, first, depth);
        if (look_.type != Tok::Equals) return failAt(look_, describe("'=' expected", look_));
        take();
        if (look_.type != Tok::Word && look_.type != Tok::String)
            return failAt(look_, describe("a value expected", look_));
        Token value = take();
        // Only an unquoted word can be a kind; after a quoted string a "{" is not taken as the
        // start of a child.
        if (value.type == Tok::Word && look_.type == Tok::Open)
            return addChild(element, &first, value, depth);
        // Compares with this element's own attributes only; the same name may appear again in
        // another element.
        for (const auto& attribute : element->attributes) {
            if (attribute.first == first.text)
                return failAt(first, "duplicate attribute '" + first.text + "'");
        }
        element->attributes.emplace_back(first.text, value.text);
        return true;
    }

    bool addChild(TkDescElement* element, const Token* name, const Token& kind, int depth) {
        auto child = parseBody(name, kind, &element->kind, depth + 1);
        if (!child) return false;
        // The second child has been parsed in full by now, so an error inside it is reported in
        // place of this one.
        if (element->kind == "dialog" && !element->children.empty())
            return failAt(kind, "a dialog holds exactly one child");
        element->children.push_back(std::move(child));
        return true;
    }

    Token take() {
        Token t = look_;
        // End and Error tokens stay in look_, so nothing is read past the end or past the first
        // bad byte.
        if (t.type != Tok::End && t.type != Tok::Error) look_ = lexer_.next();
        return t;
    }

    // The lexer's own message wins when the token is an error; the end of file is named as such.
    static std::string describe(const std::string& expected, const Token& t) {
        if (t.type == Tok::Error) return t.text;
        if (t.type == Tok::End) return "unexpected end of file, " + expected;
        return expected;
    }

    std::unique_ptr<TkDescElement> failTok(const std::string& expected) {
        failAt(look_, describe(expected, look_));
        return nullptr;
    }
    std::unique_ptr<TkDescElement> failNull(const Token& at, const std::string& message) {
        failAt(at, message);
        return nullptr;
    }
    bool failAt(const Token& at, const std::string& message) {
        // Only the first failure is recorded; later calls while the parser unwinds leave it alone.
        // The constant false lets callers return the result directly.
        if (error_.empty()) {
            std::string text = at.type == Tok::Error ? at.text : message;
            error_ =
                fileName_ + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + text;
        }
        return false;
    }

    std::string fileName_;
    Lexer lexer_;
    Token look_;
    std::set<std::string> names_;
    std::string error_;
};

} // namespace

// Null means absent, while an empty string is a value that was given. The pointer refers to the
// element's own text and lasts as long as that is unchanged.
const char* TkDescElement::attribute(const char* attrName) const {
    for (const auto& a : attributes) {
        if (a.first == attrName) return a.second.c_str();
    }
    return nullptr;
}

bool tkIsDescBox(const std::string& kind) {
    return kind == "vbox" || kind == "hbox";
}

// The comparison is exact, so "VBOX" is not a kind.
bool tkIsDescKind(const std::string& kind) {
    static const char* const kinds[] = {"dialog", "vbox",     "hbox",     "fill",  "label",
                                        "text",   "valuator", "glcanvas", "canvas"};
    for (const char* k : kinds) {
        if (kind == k) return true;
    }
    return false;
}

bool tkParseDescription(const char* fileName, const char* text, std::size_t length, TkDescription* out,
                        std::string* error) {
    out->elements.clear();
    // Checked before the parser exists, so oversized text is never scanned.
    if (length > TK_DESC_MAX_BYTES) {
        *error = std::string(fileName ? fileName : "(text)") + ":1:1: file larger than 1 MiB";
        return false;
    }
    Parser parser(fileName, text, length);
    if (parser.parseFile(out)) return true;
    // Elements finished before the error are dropped, so the caller never gets part of a file.
    out->elements.clear();
    *error = parser.error();
    return false;
}
