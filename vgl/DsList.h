// DsList.h - a singly linked list holding copies of its elements.
//
// Nodes are made and freed through the virtual NewNode / FreeNode, so a derived list may change how nodes
// are allocated. Head() starts an iteration through `next`. Positions count from 0 at the head.
#pragma once

template <class T>
class DsList {
public:
    struct Node {
        T element;
        Node* next;
    };

    DsList() = default;
    virtual ~DsList() { Clear(); }
    virtual Node* NewNode(const T& element) { return new Node{element, nullptr}; }
    virtual void FreeNode(Node* node) { delete node; }
    DsList(const DsList&) = delete;
    DsList& operator=(const DsList&) = delete;

    Node* Head() const { return head; }
    Node* Tail() const { return tail; }
    int Count() const { return count; }

    void Append(const T& element) { Link(tail, NewNode(element)); }
    // Position 0 inserts at the head, k > 0 after the k-th node; a position past the end appends.
    void InsertAt(int position, const T& element);
    bool Remove(const T& element); // the first node equal to element; false when there is none
    bool Contains(const T& element) const { return Find(element) != nullptr; }
    Node* Find(const T& element) const;
    bool TakeHead(T& out); // unlinks the head, copying its element to out; false when empty
    void Clear();
    void MoveAllTo(DsList& other); // appends every node to `other`, in order; this list becomes empty
    // Unlinks and frees every node whose element satisfies pred; returns how many went.
    template <class Pred>
    int RemoveWhere(Pred pred);

private:
    void Link(Node* previous, Node* node);   // after previous, or at the head when previous is null
    void Unlink(Node* previous, Node* node); // node follows previous (or is the head); frees it

    Node* head = nullptr;
    Node* tail = nullptr;
    int count = 0;
};

template <class T>
void DsList<T>::Link(Node* previous, Node* node) {
    if (previous) {
        node->next = previous->next;
        previous->next = node;
    } else {
        node->next = head;
        head = node;
    }
    if (previous == tail) tail = node;
    ++count;
}

template <class T>
void DsList<T>::Unlink(Node* previous, Node* node) {
    if (previous)
        previous->next = node->next;
    else
        head = node->next;
    if (tail == node) tail = previous;
    --count;
    FreeNode(node);
}

template <class T>
void DsList<T>::InsertAt(int position, const T& element) {
    Node* previous = nullptr;
    if (position > 0) {
        previous = head;
        for (int k = 1; k < position && previous && previous->next; ++k)
            previous = previous->next;
    }
    Link(previous, NewNode(element));
}

template <class T>
typename DsList<T>::Node* DsList<T>::Find(const T& element) const {
    for (Node* node = head; node; node = node->next)
        if (node->element == element) return node;
    return nullptr;
}

template <class T>
bool DsList<T>::Remove(const T& element) {
    Node* previous = nullptr;
    for (Node* node = head; node; previous = node, node = node->next) {
        if (node->element == element) {
            Unlink(previous, node);
            return true;
        }
    }
    return false;
}

template <class T>
bool DsList<T>::TakeHead(T& out) {
    if (!head) return false;
    out = head->element;
    Unlink(nullptr, head);
    return true;
}

template <class T>
void DsList<T>::Clear() {
    while (head)
        Unlink(nullptr, head);
}

template <class T>
void DsList<T>::MoveAllTo(DsList& other) {
    while (head) {
        Node* node = head;
        head = node->next;
        --count;
        other.Link(other.tail, node);
    }
    tail = nullptr;
}

template <class T>
template <class Pred>
int DsList<T>::RemoveWhere(Pred pred) {
    int removed = 0;
    Node* previous = nullptr;
    Node* node = head;
    while (node) {
        Node* next = node->next;
        if (pred(node->element)) {
            Unlink(previous, node);
            ++removed;
        } else {
            previous = node;
        }
        node = next;
    }
    return removed;
}
