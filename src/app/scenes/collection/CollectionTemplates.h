// The picture collection's screens: the gallery popup the menu's collection entry opens, its
// grid entry, the enlarged picture and the random box's drawn picture. Object names are the
// ones the gallery looks its parts up by.
#pragma once

#include "engine/scene/GameObject.h"

namespace app::collection {

// "1_Menu_Image": the gallery (Size/ImageSelection/Viewport/Content), the random box and, with
// the developer tools on, their buttons.
engine::Prefab CollectionPopup();
// "Image_Selection": Center_image/Image, Center_image/Button_Expansion and the Number under it.
engine::Prefab PictureEntry();
// The enlarged picture over a dimmed screen: Image, Caption and Button-Close (1).
engine::Prefab PictureExpansion();
// The random box's prize: Popup/Reward_Image/Center_image/Image under a title.
engine::Prefab DrawnPicture();

}  // namespace app::collection
