/*
 * Keeps a list of the scene's dimmers and answers from it which open screen an object belongs to,
 * and which open screen lies next above a given order. Closed screens stay listed, but are passed
 * over while their dimmer is inactive.
 */
#include "presentation/dimmer.h"

#include <algorithm>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/scene/object.h"

namespace bm {
namespace {

/// Those of the current scene; each leaves as it is destroyed.
std::vector<Ref<Dimmer>> dimmers;

void ForgetDestroyed() {
    std::erase_if(dimmers, [](const Ref<Dimmer>& dimmer) { return !dimmer; });
}

bool IsOpen(const Dimmer& dimmer) { return dimmer.object().IsActive(); }

bool Holds(const Object& screen, const Object& object) {
    for (const Object* each = &object; each; each = each->parent()) {
        if (each == &screen) return true;
    }
    return false;
}

}  // namespace

Dimmer::~Dimmer() {
    std::erase_if(dimmers, [this](const Ref<Dimmer>& dimmer) { return !dimmer || dimmer.get() == this; });
}

void Dimmer::Awake() {
    ForgetDestroyed();
    dimmers.emplace_back(this);
}

int Dimmer::Order() const { return object().renderer()->order; }

// Screens can be nested, so the highest order wins among the open ones that hold the object.
int Dimmer::ScreenOf(const Object& object) {
    int screen = FARM;
    for (const Ref<Dimmer>& dimmer : dimmers) {
        if (dimmer && IsOpen(*dimmer) && Holds(*dimmer->object().parent(), object))
            screen = std::max(screen, dimmer->Order());
    }
    return screen;
}

int Dimmer::LowestAbove(int screen) {
    int lowest = NOTHING_OPEN;
    for (const Ref<Dimmer>& dimmer : dimmers) {
        // Strictly above, so a screen never counts as its own cover.
        if (dimmer && IsOpen(*dimmer) && dimmer->Order() > screen) lowest = std::min(lowest, dimmer->Order());
    }
    return lowest;
}

}  // namespace bm
