/*
 * Builds a tree of objects from a tree of elements: Build adds a child, and Fill gives it its
 * placement, picture, children and components, calling Build again for nested objects. An element
 * that names a template is filled from that template first and then from itself, on the same
 * object. The registry turns the remaining child elements into components by name. Waking the
 * result is left to the caller.
 */
#include "engine/scene/builder.h"

#include <fmt/core.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/assets/assets.h"
#include "engine/audio_source.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"

namespace bm {
namespace {

Layer ReadLayer(const Node& element, Layer inherited) {
    if (!element.Has("layer")) return inherited;
    const std::string_view name = element.String("layer");
    if (name == "Default") return Layer::DEFAULT;
    if (name == "Event") return Layer::EVENT;
    if (name == "Select") return Layer::SELECT;
    element.Fail(fmt::format("no layer is called \"{}\"", name));
}

}  // namespace

ComponentRegistry::ComponentRegistry() {
    Add<Animation>("animation");
    Add<Animator>("animator");
    Add<AudioSource>("audio");
    Add<Collider>("collider");
    Add<Iris>("iris");
    Add<Mask>("mask");
    Add<ParticleSystem>("particles");
    Add<RectTransform>("rect");
    Add<CustomText>("text");
}

std::unique_ptr<Component> ComponentRegistry::Make(const Node& element) const {
    const auto factory = factories_.find(element.name);
    if (factory == factories_.end())
        element.Fail(fmt::format("no component or macro is called <{}>", element.name));
    return factory->second();
}

Object& Builder::Build(const Node& element, Object& parent, std::string name) const {
    Object& object = parent.AddChild(std::move(name));
    // A template's layer does not depend on where the game puts it; inside it, layers are inherited.
    object.layer = ReadLayer(element, element.name == "template" ? Layer::DEFAULT : parent.layer);
    Fill(object, element);
    return object;
}

void Builder::Fill(Object& object, const Node& element) const {
    if (element.Has("template")) {
        const Node* base = assets_.FindTemplate(element.String("template"));
        if (!base) element.Fail(fmt::format("no template is called \"{}\"", element.String("template")));
        // Settled before the template is filled in, because its children inherit from this object.
        // Under a parent on Select, an element without a layer that names a template on Event ends
        // on Event.
        object.layer = ReadLayer(element, ReadLayer(*base, object.layer));
        Fill(object, *base);
    }
    // The fallbacks are what the object already holds, so an attribute left out keeps the
    // template's value.
    object.position = element.Point("pos", object.position);
    object.scale = element.Pair("scale", object.scale);
    object.rotation = element.Float("rotation", object.rotation);
    object.SetActive(element.Bool("active", object.IsActiveSelf()));

    if (element.Has("sprite") && !object.renderer()) object.Attach(std::make_unique<SpriteRenderer>());
    // Runs without a "sprite" attribute too, so an element can adjust the picture its template
    // made.
    if (const auto picture = object.TryGet<SpriteRenderer>()) picture->Configure(element);

    // Child objects come first, whatever the order in the element, because a component's Configure
    // may look them up.
    for (const Node& child : element.children) {
        if (child.name == "object") Build(child, object, std::string(child.String("name")));
    }
    for (const Node& child : element.children) {
        if (child.name == "object") continue;
        // Adds to the template's components rather than changing them: after a second collider,
        // collider() still returns the first.
        auto component = registry_.Make(child);
        if (object.renderer() && dynamic_cast<Renderer*>(component.get())) {
            child.Fail("an object draws one thing: give this an object of its own");
        }
        // Attached first, since object() is not valid until then.
        object.Attach(std::move(component)).Configure(child);
    }
}

}  // namespace bm
