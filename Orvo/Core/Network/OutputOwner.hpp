#pragma once

#include <memory>

namespace platform {
class Object;
}

namespace orvo {

// What keeps a platform object alive while a reference to it is held: the object itself when it
// is a view or a view controller owned through a shared_ptr (as every screen and cell is), else
// nothing. A presenter that its screen keeps is kept alive by holding its screen.
std::shared_ptr<const void> sharedOwnerOf(const platform::Object& object);

} // namespace orvo
