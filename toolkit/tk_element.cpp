// tk_element.cpp - creation, look-up and destruction of elements.
#include "toolkit/tk_element.h"

#include "toolkit/toolkit.h"

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include <algorithm>
#include <cstdio>
#include <set>
#include <unordered_map>

namespace {

std::set<TkElement*>& allElements() {
    static std::set<TkElement*> elements;
    return elements;
}

std::map<std::string, TkElement*>& namedElements() {
    static std::map<std::string, TkElement*> names;
    return names;
}

std::unordered_map<const Fl_Widget*, TkElement*>& widgetElements() {
    static std::unordered_map<const Fl_Widget*, TkElement*> widgets;
    return widgets;
}

// Forgets the element and its children: registry, names and widget look-ups.
void forgetTree(TkElement* element) {
    for (TkElement* child : element->children)
        forgetTree(child);
    if (element->widget) widgetElements().erase(element->widget);
    if (!element->name.empty()) {
        auto it = namedElements().find(element->name);
        // A later element may have taken over the name in tkNewElement; its entry must survive the
        // end of the older one.
        if (it != namedElements().end() && it->second == element) namedElements().erase(it);
    }
    allElements().erase(element);
}

// Runs after forgetTree, which still reads the children and names that are freed here.
void deleteTree(TkElement* element) {
    for (TkElement* child : element->children)
        deleteTree(child);
    delete element;
}

} // namespace

TkElement* tkNewElement(TkKind kind, const std::string& name) {
    auto* element = new TkElement;
    element->kind = kind;
    element->name = name;
    allElements().insert(element);
    // The newest element wins a name already in use; callers that mind ask tkNameInUse first.
    if (!name.empty()) namedElements()[name] = element;
    return element;
}

bool tkNameInUse(const std::string& name) {
    return namedElements().count(name) != 0;
}

TkElement* tkGetHandle(const char* name) {
    if (!name) return nullptr;
    auto it = namedElements().find(name);
    return it == namedElements().end() ? nullptr : it->second;
}

void tkDestroyTree(TkElement* element) {
    // The set is searched by pointer value before anything is read through it, so an element
    // already destroyed is ignored.
    if (!element || !allElements().count(element)) return;
    if (element->parent) {
        auto& siblings = element->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), element), siblings.end());
    }
    // Kept aside because the element is gone by the time its widget is removed. By then the
    // look-up finds nothing for that widget, so its late events reach no freed element.
    Fl_Widget* widget = element->widget;
    forgetTree(element);
    deleteTree(element);
    if (widget) {
        if (widget->parent()) widget->parent()->remove(widget);
        Fl::delete_widget(widget); // deferred: safe even from inside one of its own callbacks
    }
}

void tkDestroy(TkElement* element) {
    tkDestroyTree(element);
}

void tkDestroyAllElements() {
    std::vector<TkElement*> roots;
    // Roots are collected first, since tkDestroyTree erases from the set and would invalidate this
    // loop's iterator.
    for (TkElement* element : allElements()) {
        if (!element->parent) roots.push_back(element);
    }
    for (TkElement* root : roots)
        tkDestroyTree(root);
}

void tkBindWidget(TkElement* element, Fl_Widget* widget) {
    // Both directions are set together because forgetTree finds the look-up entry to erase through
    // element->widget.
    element->widget = widget;
    widgetElements()[widget] = element;
}

TkElement* tkElementOfWidget(const Fl_Widget* widget) {
    auto it = widgetElements().find(widget);
    return it == widgetElements().end() ? nullptr : it->second;
}

TkElement* tkDialogOf(TkElement* element) {
    while (element && element->parent)
        element = element->parent;
    return element;
}

bool tkIsMapped(const TkElement* element) {
    while (element && element->parent)
        element = element->parent;
    // The top element's widget decides, not the element's own; null gives false.
    return element && element->widget;
}

// The element must not be null. The returned text belongs to the stored string, so it lasts only
// until that attribute changes or the element is destroyed.
const char* tkFindAttribute(const TkElement* element, const char* name) {
    auto it = element->attributes.find(name);
    return it == element->attributes.end() ? nullptr : it->second.c_str();
}
