// Placeholder so the library target is never empty.
namespace orvenda_render_placeholder { int unused = 0; }
