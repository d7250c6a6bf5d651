#pragma once
// A tool that lays bubbles from a pool as it rubs: the dish sponge and the two foam sponges.
// The pool is used round-robin, so it never runs out: once every bubble is laid, the oldest
// moves to the new point and grows again, and the count of contacts stops at the pool's size.

#include <string>
#include <vector>

#include "levels/wiping/RubbingTool.h"

template <class Bubble>
class SoapingTool : public RubbingTool {
public:
    std::vector<Bubble*> c_buble;
    int _bubleCount = 0;  // the pool's next bubble
    int _count = 0;       // contacts counted, at most the pool's size

protected:
    void ParkPool() {
        for (Bubble* bubble : c_buble)
            if (bubble) bubble->StartGame();
        _bubleCount = 0;
        _count = 0;
    }

    // Lays the next bubble at the tip and counts the contact.
    void LayBubble() {
        const int size = static_cast<int>(c_buble.size());
        if (size == 0) {
            Missing("c_buble (the pool is empty)");
            return;
        }
        if (_bubleCount < 0 || _bubleCount >= size) _bubleCount = 0;
        if (Bubble* bubble = c_buble[static_cast<std::size_t>(_bubleCount)]) bubble->ActivBuble(Tip());
        else Missing("c_buble[" + std::to_string(_bubleCount) + "]");
        _bubleCount += 1;
        _count += 1;
        if (_bubleCount >= size) _bubleCount = 0;
        if (_count > size) _count = size;
    }
};
