// Built as a module outside the window layer: none of the layer's own headers is found, by its
// name or by a path under the public include folder.
#if __has_include("Layer.h") || __has_include("Dovorud/internal/Layer.h") || __has_include("internal/Dovorud/Layer.h")
#error "this module reaches the window layer's insides"
#endif
