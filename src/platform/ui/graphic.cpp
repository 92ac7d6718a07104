/*
 * Looks up the graphic's layout on its own object at each call.
 */
#include "platform/ui/graphic.h"

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace pelorin {

RectTransform* Graphic::GetRectTransform() const { return GetObject().GetComponent<RectTransform>(); }

}  // namespace pelorin
