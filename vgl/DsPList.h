// DsPList.h - a singly linked list of pointers (nodes of two words: the pointer, then next).
//
// The view library keeps its lists of handlers, of event hubs and of sub-canvases in these. The list never
// owns what the pointers point to.
#pragma once

#include "vgl/DsList.h"

template <class T>
class DsPList : public DsList<T*> {};
