// Placeholder so the library target is never empty.
namespace orvenda_output_placeholder { int unused = 0; }
