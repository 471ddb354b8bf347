// height_field.h - typing a height into the height field ("heightval").
//
// The field's own key callback, registered as "drvHeightKey" and set as the field's "K_ANY" at start-up, so
// that keys typed into the field stay there and run none of the main dialog's commands (only Ctrl+Q still
// quits). Enter applies the typed text as the valuator applies its value (setSelectedHeight: a fraction 0 to
// 1 of modelSize; nothing without a selection) and gives the keyboard back to the GL canvas; a text that is
// not a number from 0 to 1 ("0.9", ".5" and "0,9" are) gets the message box " Mensagem de Erro " /
// "\n A altura deve ser um numero de 0 a 1. \n" instead and changes nothing. Escape gives the keyboard back to
// the canvas and changes nothing. Every other key goes to the field.
#pragma once

struct TkElement;

// The fraction a height text stands for: true and the number for a number from 0 to 1 (blanks around it
// allowed, a comma for the decimal point too), false for anything else.
bool parseHeightText(const char* text, double& value);
int drvHeightKey(TkElement* field, int key); // TK_DEFAULT, or TK_CLOSE for Ctrl+Q
