// Planted for the layer check's own test: a platform module including a library it does not link.
#include "platform/uikit/UIView.hpp"
#include <pugixml.hpp>
