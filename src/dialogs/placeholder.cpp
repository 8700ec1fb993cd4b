// Placeholder so the library target is never empty.
namespace orvenda_dialogs_placeholder { int unused = 0; }
