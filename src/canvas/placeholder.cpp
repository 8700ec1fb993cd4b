// Placeholder so the library target is never empty.
namespace orvenda_canvas_placeholder { int unused = 0; }
