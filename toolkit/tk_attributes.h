// tk_attributes.h - how attributes reach the widgets that show them.
//
// Stored values are copies. Some attributes change the widget when set ("TITLE" of labels and dialogs,
// "VALUE", "MIN", "MAX" of valuators, "VALUE" of text fields, "CURSOR" of GL canvases); some are read from
// the widget ("VALUE" of text fields and valuators, "DRAWSIZE", "X", "Y", "WID").
#pragma once

struct TkElement;

void tkApplyAttribute(TkElement* element, const char* name); // pushes the stored value to the widget
void tkApplyAllAttributes(TkElement* element);               // after the widget was created
