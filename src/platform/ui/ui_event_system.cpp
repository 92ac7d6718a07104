#include "platform/ui/ui_event_system.h"

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_handlers.h"

namespace pelorin {

namespace {

// The first object from `o` upwards with an enabled component implementing H.
template <class H>
SceneObject* HandlerObject(SceneObject* o) {
    for (; o; o = o->Parent())
        for (auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    return nullptr;
}

template <class H, class F>
void Send(SceneObject* o, F call) {
    if (!o || o->IsDestroyed()) return;
    auto components = o->Components();  // a handler may add components
    for (auto& c : components)
        if (c->IsActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) call(*h);
}

}  // namespace

void UiEventSystem::Register(Canvas& canvas) {
    for (auto& c : canvases_)
        if (c.Get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

void UiEventSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UiEventSystem::LiveCanvases() const {
    std::vector<Canvas*> out;
    for (auto& c : canvases_)
        if (Canvas* p = c.Get()) out.push_back(p);
    return out;
}

std::vector<UiDrawItem> UiEventSystem::DrawList() const { return UiDrawList::Build(LiveCanvases()); }

SceneObject* UiEventSystem::Raycast(Vector2 screen) const {
    if (canvases_.empty()) return nullptr;
    auto items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->hittable && it->screenRect.Contains(screen)) return it->object;
    return nullptr;
}

void UiEventSystem::Refresh() const {
    hoveredAt_ = engine_.GetInput().PointerPosition();
    hovered_ = Ref<SceneObject>(Raycast(hoveredAt_));
    hoveredFrame_ = engine_.FrameCount();
}

SceneObject* UiEventSystem::HoveredObject() const {
    if (hoveredFrame_ != engine_.FrameCount() || !(hoveredAt_ == engine_.GetInput().PointerPosition())) Refresh();
    return hovered_.Get();
}

void UiEventSystem::OnPhase(EnginePhase phase) {
    if (phase != EnginePhase::AfterInput) return;
    Input& input = engine_.GetInput();
    // The hit test runs here only for a press or a release, which act on what is under the
    // pointer now. Otherwise the hovered object is found when someone asks (HoveredObject, once
    // a frame and again if the pointer has moved), so a drag or a still pointer walks no
    // interface on frames where nobody looks.
    if (input.PointerDown() || input.PointerUp()) Refresh();
    // Up before down: a release always ends the press that came before it.
    if (input.PointerUp()) Release(input.PointerPosition());
    if (input.PointerDown()) Press(input.PointerPosition());
}

void UiEventSystem::Press(Vector2 position) {
    SceneObject* hit = hovered_.Get();
    SceneObject* down = HandlerObject<IPointerDownHandler>(hit);
    SceneObject* click = HandlerObject<IPointerClickHandler>(hit);
    pressPosition_ = position;
    pressed_ = Ref<SceneObject>(down ? down : click);
    clickTarget_ = Ref<SceneObject>(click);
    PointerEventData event{position, position, hit, pressed_.Get()};
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void UiEventSystem::Release(Vector2 position) {
    SceneObject* hit = hovered_.Get();
    SceneObject* pressed = pressed_.Get();
    SceneObject* click = clickTarget_.Get();
    pressed_.Reset();
    clickTarget_.Reset();
    PointerEventData event{position, pressPosition_, hit, pressed};
    Send<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    if (click && HandlerObject<IPointerClickHandler>(hit) == click)
        Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

bool UiEventSystem::PointerOverUI() {
    if (!Engine::HasCurrent()) return false;
    auto* ui = Engine::Current().FindSystem<UiEventSystem>();
    return ui && ui->IsPointerOverUI();
}

}  // namespace pelorin
