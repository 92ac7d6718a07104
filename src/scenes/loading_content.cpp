/*
 * Puts together the loading panel as a tree of interface elements and wires its parts into
 * LoadingManager. Build makes the canvas, the manager and the panel, lets BuildSplash add the
 * title and the plane, then lays the progress bar and the text lines over the lower half.
 * InitScene calls BuildSplash too, on a screen of its own, so a change there shows in both
 * pictures.
 */
#include "scenes/loading_content.h"

#include "localization/i18n.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/scene_factory.h"
#include "shell/loading_manager.h"

namespace pelorin {

LoadingManager& LoadingContent::Build() {
    using F = SceneFactory;
    SceneObject* root = SceneObject::Create("LoadingManager");
    root->AddComponent<Canvas>().sortingOrder = 100;  // above every panel of every scene
    auto& manager = root->AddComponent<LoadingManager>();
    manager._IsPersistent = true;

    SceneObject* panel = F::Element("Panel", root, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    manager._CanvasGroup = &panel->AddComponent<GroupOpacity>();
    F::Picture(*panel, "background", true);  // takes every touch while it is up
    manager._TransformPanel = panel;
    BuildSplash(*panel);

    SceneObject* bar = F::Element("Progress", panel, {0.5f, 0.5f}, {0, -220}, {460, 44});
    F::Picture(*bar, "hud_exp_bar_bg");
    SceneObject* fillObject = F::Element("Fill", bar, {0.5f, 0.5f}, {0, 0}, {460, 44});
    // The fill has the bar's own size, 460 x 44, and is revealed by fillAmount: 0 shows none of
    // it, 0.5 shows the first 230 units.
    auto& fill = F::Picture(*fillObject, "hud_exp_bar_fill");
    fill.fillMethod = ImageFill::Horizontal;
    fill.fillOrigin = 0;
    fill.fillAmount = 0;
    manager._ImageProgress = &fill;

    SceneObject* hint = F::Element("Loading", panel, {0.5f, 0.5f}, {0, -290}, {600, 60});
    F::Label(*hint, "Loading…", 34, {0.12f, 0.22f, 0.5f, 1});
    hint->AddComponent<i18n>().m_tag = "label_loading";
    SceneObject* info = F::Element("Information", panel, {0.5f, 0.5f}, {0, -350}, {600, 50});
    manager.UILoadingInformation = &F::Label(*info, "", 28, {0.12f, 0.22f, 0.5f, 1});
    SceneObject* version = F::Element("Version", panel, {0.5f, 0}, {0, 40}, {400, 40});
    F::Label(*version, "", 24, {0.12f, 0.22f, 0.5f, 0.8f});
    version->AddComponent<i18n>().m_tag = "label_version";
    return manager;
}

// Adds only the title and the plane; both callers put the background picture on `screen` first.
// The offsets are from the middle of a 720 x 1280 screen.
void LoadingContent::BuildSplash(SceneObject& screen) {
    using F = SceneFactory;
    SceneObject* title = F::Element("Title", &screen, {0.5f, 0.5f}, {0, 330}, {640, 140});
    F::Label(*title, "Pelorin", 110, {0.12f, 0.22f, 0.5f, 1});
    SceneObject* plane = F::Element("Plane", &screen, {0.5f, 0.5f}, {0, 60}, {300, 300});
    F::Picture(*plane, "plane_12");
}

}  // namespace pelorin
